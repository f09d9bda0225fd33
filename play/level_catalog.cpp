/*
 * Finds one level by its id by listing and reading the level files of a content folder, turning
 * the first listing or reading problem into the message returned.
 */
#include "play/level_catalog.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/bounded_file.h"
#include "play/level_file.h"

namespace glacium {

LevelCatalog::Result LevelCatalog::Find(const std::string& contentFolder, int id) {
  std::filesystem::path folder = std::filesystem::path(contentFolder) / "levels";
  engine::BoundedFile::Listing listing = engine::BoundedFile::List(folder.string(), ".json");
  if (listing.error)
    return {std::nullopt, fmt::format("{0}: cannot list the level files: {1}", folder.string(),
                                      listing.error.message())};
  if (!listing.skipped.empty()) return {std::nullopt, listing.skipped.front()};
  std::optional<Level> found;
  for (const std::string& file : listing.files) {
    LevelFile::Result read = LevelFile::Read(file);
    if (!read.level) return {std::nullopt, read.error};
    // The loop goes on after a match: with id 3 found in the first file and a broken second one,
    // the result is the second file's error.
    if (!found && read.level->id == id) found = std::move(read.level);
  }
  if (!found)
    return {std::nullopt, fmt::format("{0}: no level file has the id {1}", folder.string(), id)};
  return {std::move(found), {}};
}

}  // namespace glacium
