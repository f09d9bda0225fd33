#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glacium {

/// The name and help text of every control and button of the level screen, in the run's
/// language, so a screen reader or the game's own voice can say what a widget is and does. A
/// widget is found by the name of its object.
class ControlDescriptions {
 public:
  /// One widget: its object's name and the group of its texts, `describe.control.<key>`, which
  /// holds `.name` and `.help`. A numbered entry stands for every object whose name is
  /// `objectName` followed by a number, which its texts show as {0} ("Text Size 125").
  struct Control {
    std::string_view objectName;
    std::string_view key;
    bool numbered = false;
  };
  struct Description {
    std::string name;
    std::string help;
  };

  /// Every widget of the level screen.
  static std::span<const Control> LevelScreen();
  /// The widgets of the level map that need more words than their labels give.
  static std::span<const Control> MapScreen();
  /// The texts of the widget whose object is `objectName`; none for a widget not listed.
  static std::optional<Description> Of(std::string_view objectName);
  /// The locale key of the widget's name or help text (`part` is "name" or "help").
  static std::string Key(const Control& control, std::string_view part);

 private:
  static std::optional<Description> OfOn(std::span<const Control> screen,
                                         std::string_view objectName);
};

}  // namespace glacium
