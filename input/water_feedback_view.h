#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// Tints the sea sprite on its object between a cold and a hot colour: continuously from the
/// driver's ocean melt rate, or, with the screen-quarter input, by fades that the input starts
/// when a drag begins and ends.
class WaterFeedbackView : public engine::Component {
 public:
  /// The name the colour fade runs under; stopping it ends whichever fade is running.
  static constexpr const char* FADE_ROUTINE = "FadeColor";

  /// Fade progress per second; at 1 a fade takes a little under a second.
  float fadeSpeed = 1.0f;
  /// At the lowest melt rate, and after a drag.
  engine::Color coldColour{0.0f, 0.0f, 1.0f, 1.0f};
  /// At the highest melt rate, and during a drag.
  engine::Color hotColour{1.0f, 0.0f, 0.0f, 1.0f};
  /// The sprite on the same object; found when started.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The screen-quarter input drives the colour through fades; the melt rate is not followed.
  bool isUsingScreenSpaceInput = false;
  /// Source of the ocean melt rate.
  engine::Ref<GlaciumSystem> glaciumSystem;

  /// Finds the sprite and paints it cold.
  void Start() override;
  /// Follows the melt rate, unless the fades drive the colour.
  void Update() override;
  /// Replaces a running fade with one towards `hotColour`.
  void OnStartInput();
  /// Replaces a running fade with one towards `coldColour`.
  void OnEndInput();
  /// The tint for an ocean melt rate, between the driver's lowest and highest.
  engine::Color ColourFor(float meltRate) const;
  /// Paints the sea in the colour it shows at rest: the one for the melt rate, or cold while the
  /// fades drive it.
  void Repaint();
  /// Fades from the colour shown now to `toColor`, one step a frame, then lands on it exactly.
  engine::Routine FadeColor(engine::Color toColor);

 private:
  void StartFade(engine::Color toColor);
};

}  // namespace glacium
