#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/ui/slider.h"
#include "input/snow_feedback_view.h"
#include "input/water_feedback_view.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// Steers the ice sheet with presses on the screen's quarters, each with a way back: holding the
/// top-left quarter makes it snow and sliding the finger down there makes it snow less; dragging
/// up and to the left from the bottom-right quarter warms the ocean and dragging down and to the
/// right cools it; on Greenland levels holding the top-right quarter warms the surface and
/// sliding down there cools it. The gestures move the rates' sliders, so every rate stays inside
/// its slider's range and reaches the driver through the sliders' own easing. A press that
/// begins on a button or another widget that acts is that widget's alone. Switches the snowfall
/// emitter, the water fades and the sun's glow.
class ScreenSpaceInput : public engine::Component {
 public:
  enum class ScreenQuarter : int {
    None = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 3,
    BottomLeft = 4
  };

  /// How far down, as a share of the screen's height, a held finger must slide from where its
  /// hold began to lower the rate instead of raising it: further than a resting finger wanders.
  static constexpr float HOLD_SLIDE = 0.05f;

  /// The driver: tells whether the sheet is Greenland's.
  engine::Ref<GlaciumSystem> glaciumSystem;
  /// The sliders the gestures move, in the driver's rate order; a rate without one is not
  /// steered.
  engine::Ref<engine::Slider> inputVolumeRateSlider;
  engine::Ref<engine::Slider> meltRateSlider;
  engine::Ref<engine::Slider> surfaceMeltRateSlider;
  /// Snowfall slider change per second while the top-left quarter is held.
  float inputIncreaseSpeed = 1.0f;
  /// Ocean melt slider change per second of a drag pointing exactly up-left (or down-right).
  float meltRateIncreaseSpeed = 1.0f;
  /// Surface melt slider change per second while the top-right quarter is held (Greenland only).
  float surfaceMeltIncreaseSpeed = 0.2f;
  /// True while a bottom-right drag is going on.
  bool startedDraggingBottomRight = false;
  /// Where the current drag began, in screen pixels.
  engine::Vector3 startPos;
  /// Where the current hold of a top quarter began, or came into that quarter, in screen pixels.
  engine::Vector3 holdStartPos;
  /// True while a top-left press makes it snow (the snowfall emitter is on), until no press is
  /// left or the finger slides down to make it snow less.
  bool pressedTopLeft = false;
  /// Told when a drag starts and ends, for a sea that shows the drag rather than the rate;
  /// optional.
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
  /// More snow while held; less once the finger slid down.
  void PressedTopLeft();
  /// On a Greenland sheet, warms the surface while held and cools it once the finger slid down.
  void PressedTopRight();
  void PressedBottomRight();
  void PressedBottomLeft() {}
  /// One step of an active drag: melt from its direction, then the end test.
  void UpdateDragBottomRight();
  /// Moves the snowfall slider by one frame's worth scaled by `increaseModifier`; a negative
  /// modifier lowers it.
  void IncreaseInputVolumeRate(float increaseModifier);
  /// Moves the ocean melt slider by one frame's worth scaled by `increaseModifier`; a negative
  /// modifier lowers it.
  void IncreaseMeltRate(float increaseModifier);
  /// Moves the surface melt slider by one frame's worth scaled by `increaseModifier`; a negative
  /// modifier lowers it.
  void IncreaseSurfaceMeltRate(float increaseModifier);

 private:
  /// A finger is on the screen or the primary button is held.
  static bool PressPresent();
  /// Where the press is: the first touch, else the held primary button; none without a press.
  static std::optional<engine::Vector3> PressPosition();
  /// Tells one press from the next: the first touch's finger, or the mouse.
  static int PressId();
  /// The press began in this frame.
  static bool PressBeganThisFrame();
  /// Whether the press is a widget's: decided where it begins, kept until no press is left.
  void TrackWidgetPress();
  /// The pointer the drag follows: held mouse, else the first touch, else the screen origin.
  static engine::Vector3 CurrentPosition();
  /// The primary button or the first touch let go in this frame.
  static bool ReleasedThisFrame();
  /// Starts a new hold where a press begins in, or comes into, a top quarter.
  void TrackHold(ScreenQuarter quarter);
  /// The held finger slid down from where its hold began by more than `HOLD_SLIDE`.
  bool SlidDown() const;
  /// A top-right press steers the surface melt: a Greenland sheet and no drag going on.
  bool SteersSurface() const;

  bool pressOnWidget_ = false;
  ScreenQuarter heldQuarter_ = ScreenQuarter::None;
  int heldPressId_ = 0;
};

}  // namespace glacium
