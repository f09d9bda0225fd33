// The shipped level files, read as the game reads them: broken or inconsistent content shows up
// here rather than as a level that silently does not start.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "locale/locale.h"
#include "play/level_file.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

std::vector<Level> ReadAuthoredLevels() {
  std::vector<Level> levels;
  for (const auto& entry :
       fs::directory_iterator(fs::path(GLACIUM_SOURCE_DIR) / "content/levels")) {
    // The game reads only the .json files of the folder; notes may sit beside them.
    if (entry.path().extension() != ".json") continue;
    LevelFile::Result read = LevelFile::Read(entry.path().string());
    EXPECT_TRUE(read.level) << read.error;
    if (read.level) levels.push_back(std::move(*read.level));
  }
  return levels;
}

TEST(AuthoredLevels, EveryFileLoadsWithAUniqueIdAndItsOwnTexts) {
  std::set<int> ids;
  for (const Level& level : ReadAuthoredLevels()) {
    EXPECT_TRUE(ids.insert(level.id).second) << "id " << level.id << " is used twice";
    EXPECT_FALSE(Locale::Text(level.name).empty()) << level.id;
    EXPECT_FALSE(Locale::Text(level.description).empty()) << level.id;
    // Quizzes and the mini-game run no ice sheet.
    if (level.isQuiz || level.isDuckDrop) continue;
    EXPECT_GE(level.bedrock.length(), 2) << level.id;
    EXPECT_FALSE(level.backgroundTemplate.empty()) << level.id;
    EXPECT_GT(level.inputVolume, 0.0f) << level.id;
  }
}

TEST(AuthoredLevels, SnapshotsMatchTheirLevelsModel) {
  for (const Level& level : ReadAuthoredLevels()) {
    if (!level.snapshot) continue;
    EXPECT_EQ(level.snapshot->isGreenland, level.greenlandMode) << level.id;
    EXPECT_FALSE(level.snapshot->iceBlockArray.empty()) << level.id;
  }
}

// Stars unlock levels in order within each region, and each region opens with one tutorial and
// keeps one classroom level for teachers.
TEST(AuthoredLevels, EachRegionHasATutorialAClassroomLevelAndRisingStars) {
  struct Region {
    int levels = 0, tutorials = 0, classrooms = 0;
    std::map<int, int> starsById;
  };
  std::map<bool, Region> regions;
  for (const Level& level : ReadAuthoredLevels()) {
    Region& region = regions[level.greenlandMode];
    ++region.levels;
    region.tutorials += !level.tutorials.empty();
    region.classrooms += level.enableClassroomMode;
    region.starsById[level.id] = level.starsRequired;
  }
  for (bool greenland : {false, true}) {
    const Region& region = regions[greenland];
    SCOPED_TRACE(greenland ? "Greenland" : "Antarctica");
    EXPECT_GE(region.levels, 6);
    EXPECT_EQ(region.tutorials, 1);
    EXPECT_EQ(region.classrooms, 1);
    int previous = -1;
    for (auto [id, stars] : region.starsById) {
      EXPECT_GT(stars, previous) << "level " << id;
      previous = stars;
    }
  }
}

}  // namespace
}  // namespace glacium
