/*
 * Collects a content folder's levels by listing its JSON files, reading each one and sorting the
 * results by id. A file that fails adds an error line and does not stop the others.
 */
#include "menus/level_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/bounded_file.h"
#include "play/level_file.h"

namespace glacium {

LevelList::Result LevelList::Load(const std::string& contentFolder) {
  std::filesystem::path folder = std::filesystem::path(contentFolder) / "levels";
  // File-name order first, so two files with one id keep a fixed order.
  engine::BoundedFile::Listing listing = engine::BoundedFile::List(folder.string(), ".json");
  Result result;
  if (listing.error) {
    result.errors.push_back(fmt::format("{0}: cannot list the level files: {1}", folder.string(),
                                        listing.error.message()));
    return result;
  }
  result.errors = listing.skipped;
  for (const std::string& file : listing.files) {
    LevelFile::Result read = LevelFile::Read(file);
    if (read.level)
      result.levels.push_back(std::move(*read.level));
    else
      result.errors.push_back(read.error);
  }
  // The stable sort keeps files that share an id in listing order: ids 3, 1, 3 become 1, then the
  // two 3s as they were listed.
  std::stable_sort(result.levels.begin(), result.levels.end(),
                   [](const Level& a, const Level& b) { return a.id < b.id; });
  return result;
}

}  // namespace glacium
