#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "scenes/menu_widgets.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace glacium {

/// The voicing settings, opened from the settings panel in its place: the main switch, its three
/// parts (details, changes, hints) and the speaking rate. It shows the stored choices whenever it
/// opens; a switch is stored at once, the rate when a drag or key step ends. Close and Escape go
/// back to the settings panel.
class VoicingPanel : public engine::Component {
 public:
  struct Made {
    /// Opens the panel, on the settings card.
    engine::Button* open = nullptr;
    /// The panel itself, hidden until opened.
    engine::GameObject* panel = nullptr;
  };

  /// A "Voicing" button on `settingsCard` at `buttonPlace`, and the hidden panel over the whole
  /// of `panelParent`, which hides `settingsRoot` while it is open.
  static Made Build(engine::Scene& scene, engine::GameObject& panelParent,
                    engine::GameObject& settingsRoot, engine::GameObject& settingsCard,
                    const MenuWidgets::Place& buttonPlace);

  void OnEnable() override;

 private:
  enum Switch { ON, DETAILS, CHANGES, HINTS, SWITCHES };
  static void Store(Switch which, bool on);
  /// Sets the switches and the slider from the store.
  void ShowStored();
  void ShowRate(int percent);

  std::array<engine::Ref<engine::Toggle>, SWITCHES> switches_;
  engine::Ref<engine::Slider> rate_;
  engine::Ref<engine::Text> rateLabel_;
};

}  // namespace glacium
