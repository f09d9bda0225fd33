/*
 * Works out where the player's documents go. `Path` takes the home and config folders from the
 * environment, reads `user-dirs.dirs` up to a size limit and hands its text to `FromUserDirs`,
 * which unquotes the matching lines. An empty path stands for "no usable answer" between these
 * steps and sends `Path` on to its next fallback.
 */
#include "engine/platform/documents_folder.h"

#include <cstdlib>

#include "engine/core/bounded_file.h"

namespace engine {

namespace {
constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=";
// A user-dirs.dirs file is a few lines; anything larger is not one.
constexpr std::size_t USER_DIRS_LIMIT = 64 * 1024;

std::filesystem::path EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::filesystem::path(value) : std::filesystem::path();
}

// The file's values are shell words: "$HOME/..." or an absolute path, in double quotes.
std::filesystem::path Unquote(std::string_view value, const std::filesystem::path& home) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
  value = value.substr(1, value.size() - 2);
  // Escapes and backquotes are refused rather than interpreted, as no shell expands them here.
  if (value.find_first_of("\"\\`") != std::string_view::npos) return {};
  constexpr std::string_view HOME = "$HOME";
  if (value.substr(0, HOME.size()) == HOME) {
    std::string_view rest = value.substr(HOME.size());
    // `$HOMEWORK/x` names another variable, so only a slash or nothing may follow `$HOME`.
    if (!rest.empty() && rest.front() != '/') return {};
    if (home.empty()) return {};
    // Joining the absolute `/Docs` would replace `home`; `relative_path` makes it `Docs` first.
    return (home / std::filesystem::path(rest).relative_path()).lexically_normal();
  }
  std::filesystem::path path(value);
  return path.is_absolute() ? path.lexically_normal() : std::filesystem::path();
}
}  // namespace

std::filesystem::path DocumentsFolder::FromUserDirs(std::string_view text,
                                                    const std::filesystem::path& home) {
  std::filesystem::path found;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    // The last matching line wins, even when its value is refused and so empties an earlier one.
    if (line.substr(0, KEY.size()) == KEY) found = Unquote(line.substr(KEY.size()), home);
  }
  // `/home/a/Docs/` keeps its final slash when normalised and has no filename; its parent is
  // `/home/a/Docs`.
  if (!found.empty() && !found.has_filename()) found = found.parent_path();
  // Appending an empty part gives `home` a final slash, so the parent compares equal whether or
  // not `HOME` ended in one.
  if (!home.empty() && found == (home / "").lexically_normal().parent_path()) return {};
  return found;
}

std::filesystem::path DocumentsFolder::Path() {
  std::filesystem::path home = EnvironmentPath("HOME");
  std::filesystem::path config = EnvironmentPath("XDG_CONFIG_HOME");
  if (!config.is_absolute()) config = home.empty() ? std::filesystem::path() : home / ".config";
  if (!config.empty()) {
    BoundedFile::Contents read =
        BoundedFile::Read((config / "user-dirs.dirs").string(), USER_DIRS_LIMIT);
    if (read.bytes) {
      std::filesystem::path documents = FromUserDirs(*read.bytes, home);
      if (!documents.empty()) return documents / "Glacium";
    }
  }
  if (!home.empty()) return home / "Documents" / "Glacium";
  return std::filesystem::path("Documents") / "Glacium";
}

}  // namespace engine
