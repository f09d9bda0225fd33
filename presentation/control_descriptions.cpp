#include "presentation/control_descriptions.h"

#include <array>

#include "locale/locale.h"

namespace glacium {

namespace {

constexpr std::array<ControlDescriptions::Control, 17> LEVEL_SCREEN{{
    {"Snowfall Slider", "snowfall"},
    {"Ocean temperature Slider", "oceanTemperature"},
    {"Surface melt Slider", "surfaceMelt"},
    {"Pause Button", "pause"},
    {"Skip Tutorial", "skipTutorial"},
    {"Tutorial Next", "tutorialNext"},
    {"Instruments Button", "instruments"},
    {"Probe Slider", "probe"},
    {"Save Data Button", "saveData"},
    {"Volume Slider", "volume"},
    {"Music Toggle", "music"},
    {"Teacher Toggle", "teacherMode"},
    {"Labels Toggle", "labels"},
    {"Resume Button", "resume"},
    {"Map Button", "map"},
    {"Main Menu Button", "mainMenu"},
    {"Play Again Button", "playAgain"},
}};

}  // namespace

std::span<const ControlDescriptions::Control> ControlDescriptions::LevelScreen() {
  return LEVEL_SCREEN;
}

std::optional<ControlDescriptions::Description> ControlDescriptions::Of(
    std::string_view objectName) {
  for (const Control& control : LEVEL_SCREEN)
    if (control.objectName == objectName)
      return Description{Locale::Text(Key(control, "name")), Locale::Text(Key(control, "help"))};
  return std::nullopt;
}

std::string ControlDescriptions::Key(const Control& control, std::string_view part) {
  return "describe.control." + std::string(control.key) + "." + std::string(part);
}

}  // namespace glacium
