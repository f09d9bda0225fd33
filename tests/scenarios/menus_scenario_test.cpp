// Headless runs from the intro through the main menu and the map into a level, with the
// mouse (and once with keys alone), as a player would go: on to game over and back to the map,
// and through the shop.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/store/settings_store.h"

namespace {

std::filesystem::path Here() {
  return std::filesystem::path(__FILE__).parent_path();
}

/// The first line the game writes to standard output: its run summary.
std::string SummaryLine(const std::string& arguments) {
  std::string command = std::string(GLACIUM_BINARY) + " " + arguments + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string line;
  for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF && c != '\n';) line += char(c);
  return line;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A content folder holding the shipped first level with its bronze threshold at 0, so a run
/// earns a star whatever the penguins collect: a 0-star game stores no stars.
std::filesystem::path ContentWithAStarForAnyScore(const std::filesystem::path& folder) {
  std::filesystem::path source = std::filesystem::path(GLACIUM_SOURCE_DIR) / "content";
  std::filesystem::path content = folder / "content";
  std::filesystem::copy(source, content, std::filesystem::copy_options::recursive);
  std::filesystem::path level = content / "levels/1-first-shelf.json";
  nlohmann::ordered_json data = nlohmann::ordered_json::parse(std::ifstream(level));
  data["bronzeScore"] = 0;
  std::ofstream(level) << data.dump(2);
  return content;
}

TEST(MenusScenario, APlayerGoesFromTheIntroThroughTheMenuAndTheMapIntoTheFirstLevel) {
  std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("menus-scenario-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string line = SummaryLine("--headless --size 640x360 --seconds 20 --prefs " +
                                 (folder / "settings.json").string() + " --script " +
                                 (Here() / "menus_to_level.script").string());
  nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << line;
  EXPECT_EQ(summary["scene"], "TestScene") << line;
  std::filesystem::remove_all(folder);
}

TEST(MenusScenario, APlayerWithOnlyAKeyboardGetsIntoTheFirstLevelAndRaisesTheSnowfall) {
  std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("menus-keys-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string line =
      SummaryLine("--headless --size 320x180 --prefs " + (folder / "settings.json").string() +
                  " --script " + (Here() / "keys_only_to_level.script").string());
  nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << line;
  EXPECT_EQ(summary["scene"], "TestScene") << line;
  // The level starts at 4.7 in a range of 1.5 to 20: two steps of 1.85 take the target to 8.4,
  // which the rate nears over the seconds left.
  float snowfall = summary["rates"]["snowfall"].get<float>();
  EXPECT_GT(snowfall, 7.5f) << line;
  EXPECT_LE(snowfall, 8.4f + 1e-3f) << line;
  std::filesystem::remove_all(folder);
}

TEST(MenusScenario, APlayerPlaysTheFirstLevelToTheEndAndGoesBackToTheMapWithItsStar) {
  std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("menus-game-over-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::path content = ContentWithAStarForAnyScore(folder);
  std::filesystem::path prefs = folder / "settings.json";
  // A small frame and a coarse frame time keep the 62-second level quick to run.
  std::string line = SummaryLine("--headless --size 320x180 --frame-dt 0.05 --seconds 90 --prefs " +
                                 prefs.string() + " --content " + content.string() + " --script " +
                                 (Here() / "menus_to_game_over_and_map.script").string());
  nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << line;
  EXPECT_EQ(summary["scene"], "Map") << line;
  EXPECT_EQ(summary["stars"], 1) << line;

  ASSERT_TRUE(std::filesystem::exists(prefs)) << "no settings file at " << prefs;
  engine::SettingsStore saved(prefs);
  EXPECT_TRUE(saved.HasKey("Stars1")) << ReadAll(prefs);
  EXPECT_GE(saved.GetInt("Stars1"), 1) << ReadAll(prefs);
  EXPECT_TRUE(saved.HasKey("Points1")) << ReadAll(prefs);
  std::filesystem::remove_all(folder);
}

TEST(MenusScenario, ASkinBoughtInTheShopFromTheMainMenuIsThePenguinOfTheLevelStartedAfter) {
  std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("menus-shop-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::path prefs = folder / "settings.json";
  std::ofstream(prefs) << R"({"version":1,"int":{"Points":100},"float":{}})";
  std::filesystem::path log = folder / "run.log";
  std::string line =
      SummaryLine("--headless --size 320x180 --seconds 20 --prefs " + prefs.string() + " --log " +
                  log.string() + " --script " + (Here() / "menus_shop_to_level.script").string());
  nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << line;
  EXPECT_EQ(summary["scene"], "TestScene") << line;

  engine::SettingsStore saved(prefs);
  EXPECT_EQ(saved.GetInt("currentPenguin", -1), 1) << ReadAll(prefs);
  EXPECT_EQ(saved.GetInt("Penguin1"), 1) << ReadAll(prefs);
  EXPECT_EQ(saved.GetInt("Points"), 60) << ReadAll(prefs);
  std::string lines = ReadAll(log);
  EXPECT_NE(lines.find("PENGUIN MANAGER: penguins wear penguin1,"), std::string::npos) << lines;
  EXPECT_EQ(lines.find("Failed to load penguin prefab"), std::string::npos) << lines;
  EXPECT_EQ(lines.find("no widget of that name"), std::string::npos) << lines;
  std::filesystem::remove_all(folder);
}

}  // namespace
