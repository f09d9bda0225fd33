/*
 * Gathers disagreements between a content folder's level files, the level layout, the map and the
 * menus as lines of text. The levels are read once into a list sorted by file name; the checks
 * walk that list and append to one shared problem list. A level file that does not read yields no
 * line, but it turns off the last check, which needs every id.
 */
#include "scenes/level_set_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "play/level_file.h"
#include "scenes/menu_content.h"
#include "scenes/scene_content.h"
#include "scenes/test_scene.h"
#include "scenes/test_scene_layout_file.h"

namespace glacium {

namespace {

namespace fs = std::filesystem;

// A level with the path it was read from, which the messages start with.
struct LevelOf {
  std::string file;
  Level level;
};

/// The levels that read, by file name, with a line for a folder that cannot hold any. `allRead`
/// tells whether every level file read, so that every id is known.
std::vector<LevelOf> ReadLevels(const fs::path& folder, std::vector<std::string>& problems,
                                bool& allRead) {
  // Stays false on the early return, so a missing folder does not make every named level look
  // missing too.
  allRead = false;
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    bool exists = fs::exists(folder, error);
    problems.push_back(folder.string() + (exists ? ": not a folder" : ": no such folder"));
    return {};
  }
  std::vector<std::string> files;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".json") files.push_back(it->path().string());
  // Directory order is unspecified. Sorting fixes the order of the lines and which file counts as
  // the first owner of a shared id.
  std::sort(files.begin(), files.end());
  if (files.empty()) problems.push_back(folder.string() + ": no level file (<id>-<name>.json)");
  std::vector<LevelOf> levels;
  for (const std::string& file : files)
    if (LevelFile::Result read = LevelFile::Read(file); read.level)
      levels.push_back({file, std::move(*read.level)});
  // With 3 files of which 2 read, this is false; an empty folder counts as not read either.
  allRead = !files.empty() && levels.size() == files.size();
  return levels;
}

void CheckIds(const std::vector<LevelOf>& levels, std::vector<std::string>& problems) {
  // The pointers refer to strings inside `levels`, which must not change while the map is in use.
  std::map<int, const std::string*> owners;
  for (const LevelOf& entry : levels) {
    // emplace keeps the first owner: if a.json, b.json and c.json all have id 7, b and c each get
    // a line naming a.
    auto [owner, isNew] = owners.emplace(entry.level.id, &entry.file);
    if (!isNew)
      problems.push_back(fmt::format("{0}: $.id: the id {1} is the id of {2} already", entry.file,
                                     entry.level.id, *owner->second));
  }
}

// Neighbouring scores are compared separately and may be equal: 30, 20, 10 from bronze to gold
// gives two lines, 10, 10, 20 none.
void CheckThresholds(const LevelOf& entry, std::vector<std::string>& problems) {
  const Level& level = entry.level;
  if (level.silverScore < level.bronzeScore)
    problems.push_back(fmt::format("{0}: $.silverScore: {1} is below bronzeScore {2}", entry.file,
                                   level.silverScore, level.bronzeScore));
  if (level.goldScore < level.silverScore)
    problems.push_back(fmt::format("{0}: $.goldScore: {1} is below silverScore {2}", entry.file,
                                   level.goldScore, level.silverScore));
}

void CheckBackgrounds(const std::vector<LevelOf>& levels, std::vector<std::string>& problems) {
  std::string layoutFile = SceneContent::Path(TestScene::LAYOUT_FILE);
  std::string layoutName = (fs::path(SceneContent::root()) / TestScene::LAYOUT_FILE).string();
  TestSceneLayoutFile::Result layout = TestSceneLayoutFile::Read(layoutFile);
  // Without a layout every background name would look unknown, so none is checked.
  if (!layout.layout) return;
  const auto& backgrounds = layout.layout->backgrounds;
  for (const LevelOf& entry : levels) {
    const std::string& name = entry.level.backgroundTemplate;
    // A level that names no background is accepted as it is.
    if (name.empty() || backgrounds.count(name)) continue;
    std::string known;
    for (const auto& background : backgrounds)
      known += (known.empty() ? "" : ", ") + background.first;
    problems.push_back(fmt::format("{0}: $.backgroundTemplate: {1} has no background \"{2}\" ({3})",
                                   entry.file, layoutName, name,
                                   known.empty() ? "it has none" : "it has " + known));
  }
}

/// A line for each level id the map or the menus name that no level file has.
void CheckNamedLevels(const std::vector<LevelOf>& levels, std::vector<std::string>& problems) {
  auto missing = [&levels](int id) {
    return std::none_of(levels.begin(), levels.end(),
                        [id](const LevelOf& entry) { return entry.level.id == id; });
  };
  auto problem = [](const std::string& file, const std::string& at, int id) {
    return fmt::format("{0}: {1}: no level file has the id {2}", file, at, id);
  };
  std::string error;
  MenuContent::Map map = MenuContent::ReadMap(&error);
  // A map that could not be read has no buttons worth checking; the menus are still read after it.
  if (error.empty()) {
    for (std::size_t i = 0; i < map.buttons.size(); ++i)
      if (missing(map.buttons[i].levelID))
        problems.push_back(problem((fs::path(SceneContent::root()) / "map.json").string(),
                                   fmt::format("$.buttons[{0}].level", i), map.buttons[i].levelID));
  }
  MenuContent::Menus menus = MenuContent::ReadMenus(&error);
  if (!error.empty()) return;
  // -1, the value when the field is left out, is no tutorial level.
  for (const auto& [key, id] : {std::pair{"antarcticaTutorialLevel", menus.antarcticaTutorialLevel},
                                std::pair{"greenlandTutorialLevel", menus.greenlandTutorialLevel}})
    if (id != -1 && missing(id))
      problems.push_back(
          problem(SceneContent::Path("scenes/menus.json"), std::string("$.") + key, id));
}

}  // namespace

std::vector<std::string> LevelSetCheck::Problems(const std::string& contentFolder) {
  // Must come before the checks, which find the layout, map and menus through this root. It stays
  // set after the return.
  SceneContent::SetRoot(contentFolder);
  std::vector<std::string> problems;
  bool allRead = false;
  std::vector<LevelOf> levels = ReadLevels(fs::path(contentFolder) / "levels", problems, allRead);
  CheckIds(levels, problems);
  for (const LevelOf& entry : levels) CheckThresholds(entry, problems);
  CheckBackgrounds(levels, problems);
  // An id in a file that does not read is unknown, so no level can be said to be missing.
  if (allRead) CheckNamedLevels(levels, problems);
  return problems;
}

}  // namespace glacium
