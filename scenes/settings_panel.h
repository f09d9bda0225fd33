#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "scenes/menu_widgets.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
class Toggle;
}  // namespace engine

namespace glacium {

/// The settings a player changes from the main menu and the pause menu: the text size (100, 125
/// or 150 %), reduce motion and high contrast. It shows the stored choices whenever it opens; a
/// change is stored at once and the text size applies to every screen from the next frame. It also
/// exports the progress to the documents folder (a download in a browser) and imports it again:
/// the newest export there, a file dropped on the window while the panel is open, or in a
/// browser a file picked.
class SettingsPanel : public engine::Component {
 public:
  /// The text sizes offered, in percent.
  static constexpr std::array<std::int32_t, 3> TEXT_SIZES{100, 125, 150};

  struct Made {
    /// Opens the panel.
    engine::Button* open = nullptr;
    /// The panel itself, hidden until opened; a shade over the whole screen takes the presses
    /// meant for what lies under it.
    engine::GameObject* panel = nullptr;
  };

  /// A "Settings" button under `buttonParent` at `buttonPlace` with its caption at
  /// `buttonFontSize`, and the hidden panel over the whole of `panelParent`.
  static Made Build(engine::Scene& scene, engine::GameObject& panelParent,
                    engine::GameObject& buttonParent, const MenuWidgets::Place& buttonPlace,
                    int buttonFontSize);
  /// Every label's size follows the stored text size.
  static void ApplyStoredTextSize();

  /// Stores `percent` as the text size and applies it.
  void ChooseTextSize(std::int32_t percent);
  /// Stores reduce motion.
  void ChooseReduceMotion(bool on);
  /// The engine's high-contrast switch follows the stored one.
  static void ApplyStoredContrast();
  /// Stores high contrast and applies it to every screen from the next frame.
  void ChooseHighContrast(bool on);
  /// Writes the progress to a new file in the documents folder and says where; in a browser,
  /// offers that file as a download.
  void ExportProgress();
  /// Imports the newest export of the documents folder, or says there is none; in a browser,
  /// opens the file picker instead.
  void ImportNewestExport();
  /// Imports `file`, and says what came of it.
  void ImportProgress(const std::string& file);
  /// What the panel last said about an export or import.
  std::string Status() const;

  void OnEnable() override;
  /// Takes a file dropped on the window as one to import.
  void Update() override;

 private:
  /// Marks the current text size with a tick and a tint, and sets the toggle from the store.
  void ShowStored();

  std::array<engine::Ref<engine::Text>, 3> sizeTicks_;
  std::array<engine::Ref<engine::Image>, 3> sizeFaces_;
  engine::Ref<engine::Toggle> reduceMotion_;
  engine::Ref<engine::Toggle> highContrast_;
  engine::Ref<engine::Text> status_;
};

}  // namespace glacium
