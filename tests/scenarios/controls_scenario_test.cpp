#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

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

/// Where a run of `script` to `seconds` leaves its last frame.
fs::path ShotFile(const std::string& script, double seconds) {
  return fs::temp_directory_path() /
         (script + "-" + std::to_string(seconds) + "-" + std::to_string(getpid()) + ".png");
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

// Share of a patch of the picture whose green is more than 0.8 of its blue: the warm sea's teal
// (green a little above blue) rather than the cold sea's blue (green well under 0.7 of it).
double TealShare(const fs::path& png, int left, int top, int size) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(png.c_str()),
                                                                  SDL_FreeSurface);
  if (!loaded) return -1.0;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  int teal = 0;
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x) {
      std::uint32_t p;
      std::memcpy(&p, static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch + x * 4, 4);
      int green = (p >> 8) & 0xff, blue = p & 0xff;
      if (green * 5 > blue * 4) ++teal;
    }
  return double(teal) / (size * size);
}

// Touch play in the level scene: each control raised by its gesture and brought back by its way
// back (the scripts say how), never past its slider's ends, and the sea's tint follows the ocean
// as it does with the mouse. Each script runs twice: to a time after the raise, and to one after
// the way back. The game's frames are 1/60 s at any `--frame-dt`; fewer pictures run faster.
TEST(ControlsScenario, TouchRaisesAndBringsBackEveryControlWithinItsSlidersRange) {
  const glacium::GlaciumSystem slider;  // the scene's driver keeps the default ranges
  struct Case {
    int level;
    const char* script;
    const char* rate;
    double raisedAt, backAt;  // seconds of the two runs
    double start, bottom, top;
  } cases[] = {
      {1, "touch_snow_and_ocean_back.txt", "snowfall", 4, 10.5, 4.7, slider.minInputVolumeRate,
       slider.maxInputVolumeRate},
      {1, "touch_snow_and_ocean_back.txt", "oceanMelt", 4, 10.5, 0.05, slider.minMeltRate,
       slider.maxMeltRate},
      {7, "touch_surface_back.txt", "surfaceMelt", 4, 10, 0.05, slider.minSurfaceMeltRate,
       slider.maxSurfaceMeltRate},
  };
  fs::path log = LogFile("glacium-touch");
  std::map<std::pair<std::string, double>, nlohmann::json> runs;
  auto run = [&](const Case& c, double seconds) -> nlohmann::json& {
    nlohmann::json& summary = runs[{c.script, seconds}];
    if (summary.is_null()) {
      fs::path shot = ShotFile(c.script, seconds);
      summary = RunLevel(c.level, c.script,
                         "--touch-controls --frame-dt 0.05 --seconds " + std::to_string(seconds) +
                             " --screenshot " + shot.string(),
                         log);
    }
    return summary;
  };
  for (const Case& c : cases) {
    nlohmann::json& raised = run(c, c.raisedAt);
    nlohmann::json& back = run(c, c.backAt);
    ASSERT_TRUE(raised.is_object() && back.is_object()) << c.script;
    double up = raised["rates"][c.rate].get<double>();
    double down = back["rates"][c.rate].get<double>();
    EXPECT_GT(up, c.start + 0.25 * (c.top - c.start)) << c.rate;
    EXPECT_LE(up, c.top) << c.rate;
    EXPECT_GE(down, c.bottom) << c.rate;
    EXPECT_LT(down, c.bottom + 0.05 * (c.top - c.bottom)) << c.rate;
  }
  // Open sea at the right of level 1's view, clear of the quarter's hint and the bergs.
  EXPECT_GT(TealShare(ShotFile(cases[1].script, cases[1].raisedAt), 1130, 450, 30), 0.8);
  EXPECT_LT(TealShare(ShotFile(cases[1].script, cases[1].backAt), 1130, 450, 30), 0.2);
  for (const auto& [key, summary] : runs) fs::remove(ShotFile(key.first, key.second));
  fs::remove(log);
}

}  // namespace
