/*
 * Keeps a number inside a range and lets pointers, keys and code change it. Changes that notify
 * all pass through `SetValue`, which constrains the value and calls the value listeners; player
 * changes then go through `EndChangeFrom`, which compares with the value before and calls the end
 * listeners. Dragging and drawing share `HandleTravel`, so the handle sits where the pointer put
 * it.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/application.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace engine {

namespace {
constexpr Color HANDLE = Color::White();
constexpr float TRACK_HEIGHT = 0.4f;   // of the slider's height
constexpr float HANDLE_BORDER = 6.0f;  // reference units
constexpr float TRACK_BORDER = 4.0f;   // reference units, in the high-contrast look
constexpr float KEY_STEPS = 10.0f;     // key presses from one end to the other
}  // namespace

float Slider::Constrained(float value) const {
  // The range may run backwards, but `std::clamp` needs its lower bound first.
  float low = std::min(minValue_, maxValue_);
  float high = std::max(minValue_, maxValue_);
  value = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  float next = Constrained(value);
  if (next == value_) return;
  value_ = next;
  // A copy, so a listener may add or remove listeners without breaking the loop. `value_` is read
  // anew for each call, so if one listener sets the value, those after it hear the newer one.
  auto listeners = onValueChanged_;
  for (auto& listener : listeners) listener(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Constrained(value);
}

void Slider::SetValueByPlayer(float value) {
  const float before = value_;
  SetValue(value);
  EndChangeFrom(before);
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  // Ends set one after the other can notify twice: from 0..1 at value 0, a minimum of 10 moves the
  // value to 1, then a maximum of 20 moves it to 10.
  SetValue(value_);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A backwards one works: 8 in 10..0 gives -2 / -10 = 0.2.
  if (maxValue_ == minValue_) return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

float Slider::keyStep() const {
  float step = std::fabs(maxValue_ - minValue_) / KEY_STEPS;
  // Whole numbers in 0..4 give a step of 0.4, which rounds to 0 and would never move; hence at
  // least 1.
  return wholeNumbers_ ? std::max(1.0f, std::round(step)) : step;
}

void Slider::OnPointerDown(Vector2 position) {
  // Saved before `DragTo` moves the value, so a plain tap on the track also counts as a change.
  valueAtPress_ = value_;
  DragTo(position);
}

// Where the pointer went up does not matter: a drag that ends off the slider or is canceled still
// ends the change.
void Slider::OnPointerUp(Vector2 /*position*/, bool /*over*/) {
  EndChangeFrom(valueAtPress_);
}

void Slider::EndChangeFrom(float before) {
  // Dragging away and back to the starting value tells no end listener.
  if (value_ == before) return;
  auto listeners = onChangeEnded_;
  for (auto& listener : listeners) listener(value_);
}

bool Slider::OnMoveKey(MoveDirection direction) {
  bool vertical = direction == MoveDirection::UP || direction == MoveDirection::DOWN;
  if (vertical && !verticalKeys_) return false;
  bool raise = direction == MoveDirection::RIGHT || direction == MoveDirection::UP;
  // Towards the maximum, whichever way round the range is.
  float towardsMax = maxValue_ >= minValue_ ? 1.0f : -1.0f;
  const float before = value_;
  SetValue(value_ + (raise ? towardsMax : -towardsMax) * keyStep());
  EndChangeFrom(before);
  return true;
}

// The caller must have checked `rectTransform()`. A slider at x 100, 200 wide and 40 tall, gives
// 120 to 280.
void Slider::HandleTravel(float& from, float& to) const {
  Rect rect = rectTransform()->screenRect();
  // The handle is as wide as the slider is tall and stays wholly inside the rectangle.
  float half = std::min(rect.height, rect.width) * 0.5f;
  from = rect.x + half;
  to = rect.x + rect.width - half;
}

void Slider::DragTo(Vector2 position) {
  if (!rectTransform()) return;
  float from = 0, to = 0;
  HandleTravel(from, to);
  // A slider no wider than it is tall leaves no travel, so the fraction is 0 instead of a division
  // by zero.
  SetNormalizedValue(to > from ? (position.x - from) / (to - from) : 0.0f);
}

void Slider::Draw(UiPainter& painter, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect rect = rt->screenRect();
  float from = 0, to = 0;
  HandleTravel(from, to);
  float handleX = from + (to - from) * normalizedValue();
  float trackH = rect.height * TRACK_HEIGHT;
  float trackY = rect.y + (rect.height - trackH) * 0.5f;
  // Painted back to front: track, fill, outline, then the handle, which covers the end of the
  // fill.
  painter.FillRect({rect.x, trackY, rect.width, trackH}, Tinted(TRACK_COLOR, alpha));
  painter.FillRect({rect.x, trackY, handleX - rect.x, trackH}, TintedColor(alpha));
  // The pale track alone is hard to find on a light panel.
  if (Application::highContrast())
    painter.DrawBorder({rect.x, trackY, rect.width, trackH}, TintedColor(alpha),
                       TRACK_BORDER * painter.scale());
  float side = std::min(rect.height, rect.width);
  Rect handle{handleX - side * 0.5f, rect.y + (rect.height - side) * 0.5f, side, side};
  painter.FillRect(handle, Tinted(HANDLE, alpha));
  painter.DrawBorder(handle, TintedColor(alpha), HANDLE_BORDER * painter.scale());
}

}  // namespace engine
