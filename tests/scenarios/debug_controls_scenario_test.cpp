// Headless runs of the developers' and teachers' controls: the map's star keys and the Greenland
// level cycler started from the main menu's teachers' panel.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

fs::path Here() {
  return fs::path(__FILE__).parent_path();
}

/// A folder of this test run alone: suites of other builds may run at the same time.
fs::path FreshFolder(const std::string& name) {
  fs::path folder = fs::path(testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

nlohmann::json Summary(const std::string& arguments) {
  std::string command = std::string(GLACIUM_BINARY) + " " + arguments + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string line;
  for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF && c != '\n';) line += char(c);
  return nlohmann::json::parse(line, nullptr, false);
}

TEST(DebugControlsScenario, UpThreeTimesOnTheMapStoresThreeStarsMore) {
  fs::path folder = FreshFolder("debug-stars");
  fs::path prefs = folder / "settings.json";
  // The star keys are the teachers' (for everyone else the arrows move the focus ring).
  std::ofstream(prefs) << R"({"version":1,"int":{"Stars":2,"teacherMode":1},"float":{}})";
  nlohmann::json summary =
      Summary("--headless --scene Map --size 320x180 --prefs " + prefs.string() + " --script " +
              (Here() / "map_up_three_times.script").string());
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["scene"], "Map");
  EXPECT_EQ(engine::SettingsStore(prefs).GetInt("Stars"), 5);
  fs::remove_all(folder);
}

TEST(DebugControlsScenario, TheCyclerFromTheTeachersPanelStepsThroughGreenlandAndWraps) {
  fs::path folder = FreshFolder("greenland-demo");
  fs::path prefs = folder / "settings.json";
  std::ofstream(prefs) << R"({"version":1,"int":{"teacherMode":1},"float":{}})";
  nlohmann::json summary =
      // A window where the menu's corner buttons, each at least a fingertip wide, do not cover
      // one another.
      Summary("--headless --scene MainMenu --size 640x360 --prefs " + prefs.string() +
              " --script " + (Here() / "greenland_demo_cycle.script").string());
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["scene"], "TestScene");
  // Six presses of S after the first level lead back to it: the rates it starts with (those of
  // the last level, which S left, differ).
  EXPECT_FLOAT_EQ(summary["rates"]["snowfall"].get<float>(), 3.0f) << summary;
  EXPECT_FLOAT_EQ(summary["rates"]["oceanMelt"].get<float>(), 0.05f) << summary;
  EXPECT_FLOAT_EQ(summary["rates"]["surfaceMelt"].get<float>(), 0.05f) << summary;
  fs::remove_all(folder);
}

}  // namespace
