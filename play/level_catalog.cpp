/*
 * Finds a level by id in the levels folder: LevelFiles lists and sorts the paths, then Find parses
 * each in turn until one fails or the list ends. Listing and parsing failures come back as text in
 * the result, without a level.
 */
#include "play/level_catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "play/level_file.h"

namespace glacium {

namespace {

std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& folder,
                                              std::error_code& error) {
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory order is unspecified, so sorting makes the winner among equal ids repeatable. Paths
  // compare as text: 10-a.json comes before 2-b.json.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

LevelCatalog::Result LevelCatalog::Find(const std::string& contentFolder, int id) {
  std::filesystem::path folder = std::filesystem::path(contentFolder) / "levels";
  std::error_code error;
  std::vector<std::filesystem::path> files = LevelFiles(folder, error);
  // A missing folder ends here; an empty one goes on to the message about the id.
  if (error)
    return {std::nullopt,
            fmt::format("{0}: cannot list the level files: {1}", folder.string(), error.message())};
  std::optional<Level> found;
  for (const std::filesystem::path& file : files) {
    LevelFile::Result read = LevelFile::Read(file.string());
    if (!read.level) return {std::nullopt, read.error};
    if (!found && read.level->id == id) found = std::move(read.level);
  }
  if (!found)
    return {std::nullopt, fmt::format("{0}: no level file has the id {1}", folder.string(), id)};
  return {std::move(found), {}};
}

}  // namespace glacium
