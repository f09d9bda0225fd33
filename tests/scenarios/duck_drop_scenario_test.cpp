// Headless runs of the Zaza Vira mini-game as a player plays it: from the map into a level,
// through a game with the temperature moved, to the stored result; and a game paused midway.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/store/settings_store.h"

#include "tests/own_temp_path.h"

namespace {

std::filesystem::path Here() {
  return std::filesystem::path(__FILE__).parent_path();
}

/// The first line the game writes to standard output: its run summary.
nlohmann::json Summary(const std::string& arguments) {
  std::string command = std::string(GLACIUM_BINARY) + " " + arguments + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string line;
  for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF && c != '\n';) line += char(c);
  return nlohmann::json::parse(line, nullptr, false);
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DuckDropScenario : public testing::Test {
 protected:
  void SetUp() override {
    folder = glacium::testing_support::OwnTempPath(
        std::string("duck-drop-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    prefs = folder / "settings.json";
    // Teacher mode opens every level on the map.
    std::ofstream(prefs) << R"({"version":1,"int":{"teacherMode":1},"float":{}})";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  std::filesystem::path prefs;
};

TEST_F(DuckDropScenario, FromTheMapAGameWithTheTemperatureMovedEndsInAStoredResult) {
  nlohmann::json summary = Summary(
      "--headless --scene Map --size 320x180 --frame-dt 0.05 --seconds 70 --seed 1 "
      "--prefs " +
      prefs.string() + " --script " + (Here() / "duck_drop_game.script").string());
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["scene"], "DuckDrop") << summary;
  EXPECT_EQ(summary["gameState"], "EVALUATION") << summary;
  EXPECT_GT(summary["score"].get<int>(), 0) << summary;

  engine::SettingsStore saved(prefs);
  EXPECT_EQ(saved.GetInt("Points17"), summary["score"].get<int>()) << ReadAll(prefs);
  EXPECT_EQ(saved.GetInt("Points"), summary["score"].get<int>()) << ReadAll(prefs);
  EXPECT_EQ(saved.GetInt("Stars17"), summary["stars"].get<int>()) << ReadAll(prefs);
  EXPECT_EQ(saved.GetInt("Stars"), summary["stars"].get<int>()) << ReadAll(prefs);
}

TEST_F(DuckDropScenario, APausedGameStandsStillAndGoesOnWhereItStoppedWhenResumed) {
  std::string run = "--headless --level 17 --size 320x180 --frame-dt 0.05 --seed 1 --prefs " +
                    prefs.string() + " --script " + (Here() / "duck_drop_pause.script").string();
  // Nothing scores while paused: early in the pause and at its end the score is the same.
  nlohmann::json early = Summary(run + " --seconds 8");
  nlohmann::json late = Summary(run + " --seconds 43");
  ASSERT_TRUE(early.is_object() && late.is_object());
  EXPECT_EQ(early["scene"], "DuckDrop") << early;
  EXPECT_EQ(early["score"], late["score"]) << early << late;

  nlohmann::json stopped = Summary(run + " --seconds 70");
  ASSERT_TRUE(stopped.is_object());
  EXPECT_EQ(stopped["gameState"], "IN_GAME") << stopped;
  EXPECT_EQ(engine::SettingsStore(prefs).GetInt("Points"), 0) << ReadAll(prefs);

  nlohmann::json ended = Summary(run + " --seconds 106");
  ASSERT_TRUE(ended.is_object());
  EXPECT_EQ(ended["gameState"], "EVALUATION") << ended;
}

}  // namespace
