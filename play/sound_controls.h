#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace glacium {

/// The volume slider and music switch, which the main menu and the pause menu both carry. What
/// they set goes through the live game manager, which stores it and hands it to the mixer; with
/// no manager live the controls only show.
class SoundControls {
 public:
  SoundControls() = delete;

  /// Shows the stored volume and music switch in the controls (either may be null) and applies
  /// what they then show.
  static void ShowStored(engine::Slider* volume, engine::Toggle* music);
  static void SetVolume(float value);
  static void SetPlayMusic(bool on);
};

}  // namespace glacium
