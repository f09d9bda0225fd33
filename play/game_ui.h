#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "play/level.h"

namespace glacium {

/// The in-game menu of a level scene: volume, music and teacher-mode switches, the menu toggle
/// that pauses the level, the quit buttons, the countdown label and the Greenland coin icon.
/// Without a game manager the labels stay as they are, the settings and menu handlers do
/// nothing and the quit buttons only change the scene.
class GameUI : public engine::Component {
 public:
  engine::Ref<engine::Slider> volumeSlider;
  engine::Ref<engine::Toggle> playMusicToggle;
  /// The countdown label.
  engine::Ref<engine::Text> timer;
  /// Shown only in Greenland levels; keeps its authored visibility when no level is known.
  engine::Ref<engine::GameObject> greenlandCollectableImage;
  /// This interface belongs to the Zaza Vira scene: the timer and the menu toggle are left alone.
  bool isDuckDrop = false;
  /// The level being played, taken from the carrier at start.
  std::optional<Level> levelDetails;

  void Start() override;
  /// Shows the remaining time rounded, with at least two digits; empty without a timer.
  void Update() override;

  void OnSetVolume(const engine::Slider& slider);
  void OnSetPlayMusic(const engine::Toggle& toggle);
  void OnToggleTeacherMode(bool teacherMode);
  /// Pauses the level while the menu is open and resumes it, with the time left, when closed.
  /// Game time stands still while paused, so snow, shine and riders stop too.
  void OnToggleMenu(bool isInMenu);
  /// Quitting stores nothing: points and stars are stored only at game over.
  void OnQuitToMainMenu();
  void OnQuitToMap();
  /// The result card's Play again: the same level from its start.
  void OnPlayAgain();
  void OnQuitToFromDuckDrop();
  /// A level left while paused leaves game time running again.
  void OnDestroy() override;

 private:
  void QuitTo(const char* scene);

  bool stoppedTime_ = false;
};

}  // namespace glacium
