// A whole Antarctic level played headless through the same start as the map's Go button: the run
// reaches game over and the level's result is in the settings file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/child_process.h"

namespace {

namespace fs = std::filesystem;

std::string RunGlacium(const std::string& arguments) {
  return engine::testing_support::RunCommand(std::string(GLACIUM_BINARY) + " " + arguments +
                                             " 2>/dev/null")
      .text;
}

/// A content folder holding the shipped first level with its bronze threshold at 0, so the run
/// earns a star whatever the penguins collect: stars are stored only when they improve.
fs::path ContentWithAStarForAnyScore() {
  fs::path source = fs::path(GLACIUM_SOURCE_DIR) / "content";
  fs::path content =
      fs::path(::testing::TempDir()) / ("ice_level_run_content-" + std::to_string(getpid()));
  fs::remove_all(content);
  fs::create_directories(content / "levels");
  fs::copy(source / "scenes", content / "scenes");
  fs::copy(source / "snapshots", content / "snapshots");
  nlohmann::ordered_json level =
      nlohmann::ordered_json::parse(std::ifstream(source / "levels/1-first-shelf.json"));
  level["bronzeScore"] = 0;
  std::ofstream(content / "levels/1-first-shelf.json") << level.dump(2);
  return content;
}

TEST(IceLevelRun, SeventySecondsEndInGameOverWithTheResultStored) {
  fs::path content = ContentWithAStarForAnyScore();
  std::string prefs =
      ::testing::TempDir() + "ice_level_run_prefs-" + std::to_string(getpid()) + ".json";
  fs::remove(prefs);
  // A small frame keeps the software renderer quick; the game does the same at any size.
  std::string output = RunGlacium("--headless --level 1 --seconds 70 --size 320x180 --prefs " +
                                  prefs + " --content " + content.string());
  std::size_t start = output.rfind("{\"scene\"");
  ASSERT_NE(start, std::string::npos) << output;
  nlohmann::json summary = nlohmann::json::parse(output.substr(start), nullptr, false);
  ASSERT_FALSE(summary.is_discarded()) << output;
  EXPECT_EQ(summary["scene"], "TestScene");
  EXPECT_EQ(summary["gameState"], "GAMEOVER") << output;

  std::ifstream file(prefs);
  ASSERT_TRUE(file) << "no settings file at " << prefs;
  nlohmann::json stored = nlohmann::json::parse(file);
  EXPECT_TRUE(stored["int"].contains("Points1")) << stored.dump();
  EXPECT_GE(stored["int"].value("Stars1", 0), 1) << stored.dump();
  fs::remove(prefs);
  fs::remove_all(content);
}

}  // namespace
