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
  // A fresh settings file: the level's best and the running total are both this run's score.
  EXPECT_EQ(stored["int"].value("Points1", -1), summary["score"]) << stored.dump();
  EXPECT_EQ(stored["int"].value("Points", -1), summary["score"]) << stored.dump();
  EXPECT_GE(summary["stars"].get<int>(), 1) << output;
  EXPECT_EQ(stored["int"].value("Stars1", -1), summary["stars"]) << stored.dump();
  fs::remove(prefs);
  fs::remove_all(content);
}

TEST(IceLevelRun, AResultThatCannotBeSavedIsReportedAndTheRunExitsThree) {
  fs::path content = ContentWithAStarForAnyScore();
  fs::path folder =
      fs::path(::testing::TempDir()) / ("ice_level_unsaved-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "plain-file") << "not a folder\n";
  struct Case {
    const char* what;
    std::string before;  // shell words before the game
    fs::path prefs;
    const char* reason;
  } cases[] = {
      // Root may write anywhere, so the settings' folder is a plain file instead.
      {"no folder", "", folder / "plain-file" / "settings.json", "Not a directory"},
      {"file-size limit", "ulimit -f 0; exec ", folder / "limited" / "settings.json",
       "File too large"},
  };
  for (const Case& c : cases) {
    fs::create_directories(folder / "limited");
    auto run = engine::testing_support::RunCommand(
        "sh -c '" + c.before + GLACIUM_BINARY +
        " --headless --level 1 --seconds 70 --size 320x180 --prefs " + c.prefs.string() +
        " --content " + content.string() + "' 2>&1");
    EXPECT_EQ(run.status, 3) << c.what << "\n" << run.text;
    EXPECT_NE(run.text.find("Cannot save settings to " + c.prefs.string() + ": " + c.reason),
              std::string::npos)
        << c.what << "\n"
        << run.text;
    EXPECT_NE(run.text.find("glacium: progress could not be saved to " + c.prefs.string() + "\n"),
              std::string::npos)
        << c.what << "\n"
        << run.text;
    EXPECT_TRUE(fs::is_empty(folder / "limited")) << c.what << ": a temporary file was left";
  }
  fs::remove_all(folder);
  fs::remove_all(content);
}

}  // namespace
