#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "input/snow_feedback_view.h"
#include "input/water_feedback_view.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// Steers the ice sheet with presses on the screen's quarters: holding the top-left quarter makes
/// it snow, dragging up and to the left from the bottom-right quarter warms the ocean, and on
/// Greenland levels holding the top-right quarter warms the surface. Only raises the rates, never
/// lowers or bounds them. Switches the snowfall emitter, the water fades and the sun's glow.
class ScreenSpaceInput : public engine::Component {
 public:
  enum class ScreenQuarter : int {
    None = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 3,
    BottomLeft = 4
  };

  /// The driver whose rates are raised.
  engine::Ref<GlaciumSystem> glaciumSystem;
  /// Snowfall rate added per second while the top-left quarter is held.
  float inputIncreaseSpeed = 1.0f;
  /// Ocean melt rate added per second of a drag pointing exactly up-left.
  float meltRateIncreaseSpeed = 1.0f;
  /// Surface melt rate added per second while the top-right quarter is held (Greenland only).
  float surfaceMeltIncreaseSpeed = 0.2f;
  /// True while a bottom-right drag is going on.
  bool startedDraggingBottomRight = false;
  /// Where the current drag began, in screen pixels.
  engine::Vector3 startPos;
  /// True once a top-left press switched the snowfall on, until no press is left.
  bool pressedTopLeft = false;
  /// Told when a drag starts and ends.
  engine::Ref<WaterFeedbackView> waterFeedbackView;
  /// Its extra snowfall is switched on and off.
  engine::Ref<SnowFeedbackView> snowFeedbackView;
  /// Shown while the top-right quarter warms the surface; optional.
  engine::Ref<engine::GameObject> surfaceMeltFeedback;
  /// The standing hint of the top-right quarter, shown only on a Greenland sheet; optional.
  engine::Ref<engine::GameObject> surfaceMeltHint;

  void Update() override;
  /// The quarter under the current press (the first touch, else the held primary button).
  ScreenQuarter DeterminePressedQuarter() const;
  void PressedTopLeft();
  /// On a Greenland sheet, raises the surface melt rate and shows its feedback.
  void PressedTopRight();
  void PressedBottomRight();
  void PressedBottomLeft() {}
  /// One step of an active drag: melt from its direction, then the end test.
  void UpdateDragBottomRight();
  /// Raises the snowfall rate by one frame's worth.
  void IncreaseInputVolumeRate();
  /// Raises the ocean melt rate by one frame's worth scaled by `increaseModifier`.
  void IncreaseMeltRate(float increaseModifier);
  /// Raises the surface melt rate by one frame's worth.
  void IncreaseSurfaceMeltRate();

 private:
  /// A finger is on the screen or the primary button is held.
  static bool PressPresent();
  /// The pointer the drag follows: held mouse, else the first touch, else the screen origin.
  static engine::Vector3 CurrentPosition();
  /// The primary button or the first touch let go in this frame.
  static bool ReleasedThisFrame();
};

}  // namespace glacium
