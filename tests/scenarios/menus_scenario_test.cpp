// A headless run from the intro through the main menu and the map into a level, with the
// mouse, as a player would go.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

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

TEST(MenusScenario, APlayerGoesFromTheIntroThroughTheMenuAndTheMapIntoTheFirstLevel) {
  std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "menus-scenario";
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

}  // namespace
