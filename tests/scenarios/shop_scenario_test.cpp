// Headless runs of the game: a skin bought in the shop is the one the next level uses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/settings_store.h"

namespace {

// The folder of this source file as the compiler saw it, which is where the click script is found
// whatever the working directory is.
std::filesystem::path Here() {
  return std::filesystem::path(__FILE__).parent_path();
}

// Returns the exit code taken out of the raw wait status, or -1 when the process did not exit by
// itself. All output is discarded, so the checks go through the settings and log files.
int RunGlacium(const std::string& arguments) {
  std::string command = std::string(GLACIUM_BINARY) + " " + arguments + " > /dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The purchase and the level run as two separate processes that share only the settings file, so
// the skin has to survive on disk to reach the level.
TEST(ShopScenario, ASkinBoughtInTheShopIsTheNextLevelsPenguin) {
  std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("shop-scenario-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::path prefs = folder / "settings.json";
  // The purchase must take 40 of these 100 points, leaving the 60 checked below.
  std::ofstream(prefs) << R"({"version":1,"int":{"Points":100},"float":{}})";

  ASSERT_EQ(RunGlacium("--headless --scene PenguinShop --prefs " + prefs.string() + " --script " +
                       (Here() / "buy_penguin_skin.script").string()),
            0);
  engine::SettingsStore saved(prefs);
  EXPECT_EQ(saved.GetInt("currentPenguin", -1), 1);
  EXPECT_EQ(saved.GetInt("Penguin1"), 1);
  EXPECT_EQ(saved.GetInt("Penguin2"), 0);
  EXPECT_EQ(saved.GetInt("Points"), 60);

  std::filesystem::path log = folder / "level.log";
  ASSERT_EQ(RunGlacium("--headless --level 1 --seconds 1 --prefs " + prefs.string() + " --log " +
                       log.string()),
            0);
  std::string lines = ReadAll(log);
  EXPECT_NE(lines.find("Hero Resource => Seal: seal0. Penguin: penguin1"), std::string::npos)
      << lines;
  EXPECT_EQ(lines.find("Failed to load penguin prefab"), std::string::npos) << lines;
  // Reached only when the assertions above hold; a failed one returns early and leaves the folder
  // with its settings for a look.
  std::filesystem::remove_all(folder);
}

}  // namespace
