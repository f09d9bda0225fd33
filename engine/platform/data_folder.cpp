#include "engine/platform/data_folder.h"

#include <sys/stat.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdlib>

namespace engine {

namespace {
std::filesystem::path EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::filesystem::path(value) : std::filesystem::path();
}
}  // namespace

std::filesystem::path DataFolder::Path() {
  // Relative XDG values are to be ignored, as the base directory rules say.
  std::filesystem::path xdg = EnvironmentPath("XDG_DATA_HOME");
  if (xdg.is_absolute()) return xdg / "glacium";
  std::filesystem::path home = EnvironmentPath("HOME");
  if (!home.empty()) return home / ".local" / "share" / "glacium";
  return "glacium";
}

std::error_code DataFolder::Create(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return {};
  if (folder.has_parent_path() && folder.parent_path() != folder) {
    if (std::error_code parent = Create(folder.parent_path())) return parent;
  }
  // std::filesystem::create_directory cannot give the mode, and the data is the user's alone.
  if (::mkdir(folder.c_str(), 0700) == 0) return {};
  int code = errno;
  if (code == EEXIST) {
    if (std::filesystem::is_directory(folder, error)) return {};
    return std::make_error_code(std::errc::not_a_directory);
  }
  return {code, std::generic_category()};
}

void DataFolder::Persist() {
#ifdef __EMSCRIPTEN__
  // The page's start-up code mounts the data folder and defines the copy (web/pre.js).
  EM_ASM({
    if (Module.glaciumPersist) Module.glaciumPersist();
  });
#endif
}

}  // namespace engine
