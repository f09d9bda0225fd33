/*
 * Turns an object's name into the texts that describe its widget. Two constant tables pair object
 * names with key groups; a lookup walks the level screen's table, then the map's, and the first
 * matching entry supplies the group from which the two locale keys are built. Nothing is cached,
 * so the texts are fetched from the locale at each call.
 */
#include "presentation/control_descriptions.h"

#include <array>
#include <optional>

#include "locale/locale.h"

namespace glacium {

namespace {

// The array size must equal the number of entries: spare elements would be filled with empty
// names, and an empty object name would then match one. The trailing space in a numbered entry is
// part of its prefix.
constexpr std::array<ControlDescriptions::Control, 32> LEVEL_SCREEN{{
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
    {"Next Level Button", "nextLevel"},
    {"Settings Button", "settings"},
    {"Text Size ", "textSize", true},
    {"Reduce Motion", "reduceMotion"},
    {"High Contrast", "highContrast"},
    {"Settings Close", "settingsClose"},
    {"Export Progress", "exportProgress"},
    {"Import Progress", "importProgress"},
    {"Voicing Button", "voicing"},
    {"Voicing On", "voicingOn"},
    {"Voicing Details", "voicingDetails"},
    {"Voicing Changes", "voicingChanges"},
    {"Voicing Hints", "voicingHints"},
    {"Voicing Rate", "voicingRate"},
    {"Voicing Close", "voicingClose"},
}};

// The map's level buttons show only their number, which says little when read out.
constexpr std::array<ControlDescriptions::Control, 1> MAP_SCREEN{{
    {"Level ", "level", true},
}};

/// The number after a numbered entry's name, as it stands in `objectName`; none when the name is
/// not the entry's followed by digits alone.
std::optional<std::string_view> NumberAfter(std::string_view prefix, std::string_view objectName) {
  // Without the size test a bare "Text Size " would pass, since an empty rest holds no character
  // that is not a digit.
  if (!objectName.starts_with(prefix) || objectName.size() == prefix.size()) return std::nullopt;
  std::string_view number = objectName.substr(prefix.size());
  if (number.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // A view into `objectName`, valid only as long as that text; "Text Size 125" gives "125".
  return number;
}

}  // namespace

std::span<const ControlDescriptions::Control> ControlDescriptions::LevelScreen() {
  return LEVEL_SCREEN;
}

std::span<const ControlDescriptions::Control> ControlDescriptions::MapScreen() {
  return MAP_SCREEN;
}

std::optional<ControlDescriptions::Description> ControlDescriptions::Of(
    std::string_view objectName) {
  for (std::span<const Control> screen : {LevelScreen(), MapScreen()})
    if (std::optional<Description> found = OfOn(screen, objectName)) return found;
  return std::nullopt;
}

std::optional<ControlDescriptions::Description> ControlDescriptions::OfOn(
    std::span<const Control> screen, std::string_view objectName) {
  for (const Control& control : screen) {
    // Plain entries need the whole name to match, including case and spaces.
    if (!control.numbered && control.objectName == objectName)
      return Description{Locale::Text(Key(control, "name")), Locale::Text(Key(control, "help"))};
    if (!control.numbered) continue;
    if (std::optional<std::string_view> number = NumberAfter(control.objectName, objectName))
      return Description{Locale::Format(Key(control, "name"), *number),
                         Locale::Format(Key(control, "help"), *number)};
  }
  return std::nullopt;
}

std::string ControlDescriptions::Key(const Control& control, std::string_view part) {
  // For the key "pause" and the part "help" this gives "describe.control.pause.help".
  return "describe.control." + std::string(control.key) + "." + std::string(part);
}

}  // namespace glacium
