#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

/// A horizontal value between `minValue` and `maxValue` that the player drags with a finger or
/// the mouse. Every change of value, from a drag or from `SetValue`, tells the onValueChanged
/// listeners the new value; the end listeners hear once a change the player made is over (the
/// pointer let go, a key step), for work too slow for every step of a drag, such as saving. The
/// default look is a track, a fill up to the value and a handle; in the high-contrast look the
/// track is outlined in the fill's colour.
class Slider : public Selectable {
 public:
  using Listener = std::function<void(float)>;
  /// The default look's track beyond the fill; the fill has the slider's colour.
  static constexpr Color TRACK_COLOR{0.82f, 0.88f, 0.94f};

  Slider() : Selectable(Color(0.15f, 0.45f, 0.85f)) {}

  float minValue() const { return minValue_; }
  /// Sets the lower end; the value is kept inside the range (and notified if that moves it).
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  /// Values snap to whole numbers.
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  float value() const { return value_; }
  /// Sets the value (clamped, snapped), notifying the listeners when it changed.
  void SetValue(float value);
  /// Sets the value without telling anyone.
  void SetValueWithoutNotify(float value);
  /// Sets the value as a change the player made at once (a screen reader's): the value
  /// listeners hear it, and the end listeners too when it moved.
  void SetValueByPlayer(float value);
  /// The value as 0..1 of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);
  /// Adds a listener that gets each new value.
  void AddListener(Listener listener) { onValueChanged_.push_back(std::move(listener)); }
  /// Adds a listener that gets the value when the player lets go of a press or drag that moved
  /// it, and after each key step that moved it; never for `SetValue`.
  void AddEndListener(Listener listener) { onChangeEnded_.push_back(std::move(listener)); }
  void RemoveAllListeners() {
    onValueChanged_.clear();
    onChangeEnded_.clear();
  }

  /// Left and Right (and Up and Down when `verticalKeys`) move the value by `keyStep` (a tenth
  /// of the range; 1 at least for whole numbers). Right and Up raise it.
  float keyStep() const;
  /// Up and Down step the value too, instead of moving the focus away: for a slider the player
  /// picks with keys of its own.
  bool verticalKeys() const { return verticalKeys_; }
  void SetVerticalKeys(bool vertical) { verticalKeys_ = vertical; }

  void OnPointerDown(Vector2 position) override;
  void OnDrag(Vector2 position) override { DragTo(position); }
  void OnPointerUp(Vector2 position, bool over) override;
  bool OnMoveKey(MoveDirection direction) override;
  void Draw(UiPainter& painter, float alpha) override;

 private:
  float Constrained(float value) const;
  void DragTo(Vector2 position);
  void EndChangeFrom(float before);
  /// The stretch of the rectangle the handle's centre travels along.
  void HandleTravel(float& from, float& to) const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  bool verticalKeys_ = false;
  float valueAtPress_ = 0.0f;
  std::vector<Listener> onValueChanged_;
  std::vector<Listener> onChangeEnded_;
};

}  // namespace engine
