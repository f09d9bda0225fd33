#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "play/level_file.h"
#include "simulation/glacium_system.h"

namespace {

namespace fs = std::filesystem;

const fs::path SCRIPTS = fs::path(__FILE__).parent_path();

/// A headless run of level `level` at 1280x720 with one of the scripts here; returns the summary
/// line and leaves the log in `log`.
nlohmann::json RunLevel(int level, const std::string& script, const std::string& extra,
                        const fs::path& log) {
  fs::path prefs =
      fs::temp_directory_path() / ("glacium-controls-prefs-" + std::to_string(getpid()));
  std::string command = std::string(GLACIUM_BINARY) + " --headless --size 1280x720 --level " +
                        std::to_string(level) + " --script " + (SCRIPTS / script).string() +
                        " --prefs " + prefs.string() + " --log " + log.string() + " " + extra +
                        " 2>/dev/null";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return nullptr;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  pclose(pipe);
  fs::remove(prefs);
  return nlohmann::json::parse(output.substr(output.rfind("{\"scene\"")), nullptr, false);
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

fs::path LogFile(const std::string& name) {
  return fs::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".log");
}

TEST(ControlsScenario, AntarcticTutorialPlayedThroughEndsEveryStep) {
  fs::path log = LogFile("glacium-tutorial");
  nlohmann::json summary = RunLevel(1, "antarctic_tutorial.txt", "", log);
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["scene"], "TestScene");
  EXPECT_NE(ReadAll(log).find("TUTORIAL: All steps done"), std::string::npos) << ReadAll(log);
  // Both drags moved their rate well up from where the level starts it, at least a quarter of
  // the way to the top of the slider; without them the rates stay where they start.
  glacium::LevelFile::Result level = glacium::LevelFile::Read(std::string(GLACIUM_SOURCE_DIR) +
                                                              "/content/levels/1-first-shelf.json");
  ASSERT_TRUE(level.level) << level.error;
  const glacium::GlaciumSystem slider;  // the scene's driver keeps the default ranges
  double snowfall = level.level->inputVolume;
  double melt = level.level->meltRate;
  EXPECT_GT(summary["rates"]["snowfall"].get<double>(),
            snowfall + 0.25 * (slider.maxInputVolumeRate - snowfall));
  EXPECT_GT(summary["rates"]["oceanMelt"].get<double>(), melt + 0.25 * (slider.maxMeltRate - melt));
  fs::remove(log);
}

TEST(ControlsScenario, HeldSnowfallSliderEasesTheRateToTheTopOfItsRange) {
  fs::path log = LogFile("glacium-slider");
  // Dragged to the top (20) at 0.6 s; the rate closes about 1/60 of the gap each frame.
  nlohmann::json soon = RunLevel(1, "snowfall_slider_hold.txt", "--seconds 1.1", log);
  nlohmann::json later = RunLevel(1, "snowfall_slider_hold.txt", "--seconds 7", log);
  ASSERT_TRUE(soon.is_object() && later.is_object());
  double partWay = soon["rates"]["snowfall"].get<double>();
  EXPECT_GT(partWay, 3.0 + 17.0 * 0.25);
  EXPECT_LT(partWay, 3.0 + 17.0 * 0.55);
  EXPECT_NEAR(later["rates"]["snowfall"].get<double>(), 20.0, 0.2);
  fs::remove(log);
}

TEST(ControlsScenario, TheOpenPauseMenuKeepsASliderUnderItFromMoving) {
  fs::path log = LogFile("glacium-pause");
  nlohmann::json paused = RunLevel(1, "pause_blocks_sliders.txt", "--seconds 1.5", log);
  nlohmann::json playing = RunLevel(1, "snowfall_slider_hold.txt", "--seconds 1.5", log);
  ASSERT_TRUE(paused.is_object());
  ASSERT_TRUE(playing.is_object());
  EXPECT_EQ(paused["gameState"], "PAUSED");
  EXPECT_FLOAT_EQ(paused["rates"]["snowfall"].get<float>(), 4.7f) << "the level's start rate";
  EXPECT_GT(playing["rates"]["snowfall"].get<float>(), 5.0f) << "the same drag without the menu";
  fs::remove(log);
}

}  // namespace
