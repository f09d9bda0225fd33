/*
 * Lists the JSON files of the levels folder, reads each through `LevelFile` and sorts the outcome
 * into levels and error lines. One unreadable file does not stop the others.
 */
#include "menus/level_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "play/level_file.h"

namespace glacium {

LevelList::Result LevelList::Load(const std::string& contentFolder) {
  std::filesystem::path folder = std::filesystem::path(contentFolder) / "levels";
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    if (it->path().extension() == ".json") files.push_back(it->path());
  Result result;
  // An error during the listing drops even the paths already found, so the caller gets no partial
  // set of levels.
  if (error) {
    result.errors.push_back(
        fmt::format("{0}: cannot list the level files: {1}", folder.string(), error.message()));
    return result;
  }
  // File-name order first, so two files with one id keep a fixed order.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    LevelFile::Result read = LevelFile::Read(file.string());
    if (read.level)
      result.levels.push_back(std::move(*read.level));
    else
      result.errors.push_back(read.error);
  }
  // Must be stable: if "a.json" and "b.json" both hold id 3, the level from "a.json" stays first.
  std::stable_sort(result.levels.begin(), result.levels.end(),
                   [](const Level& a, const Level& b) { return a.id < b.id; });
  return result;
}

}  // namespace glacium
