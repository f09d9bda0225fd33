/*
 * A release over the widget flips the state through SetIsOn, which stores it before calling the
 * listeners; Draw then reads it to decide whether the box gets its inner mark.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace engine {

namespace {
constexpr float BOX_BORDER = 6.0f;   // reference units
constexpr float MARK_INSET = 0.22f;  // of the box's side
}  // namespace

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // Loops over a copy, so a listener may add or remove listeners meanwhile; such changes count
  // from the next notification.
  auto listeners = onValueChanged_;
  for (auto& listener : listeners) listener(isOn_);
}

void Toggle::OnPointerUp(Vector2 /*position*/, bool over) {
  if (over) SetIsOn(!isOn_);
}

void Toggle::Draw(UiPainter& painter, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt || HasImage()) return;
  Rect rect = rt->screenRect();
  float side = std::min(rect.width, rect.height);
  Rect box{rect.x, rect.y + (rect.height - side) * 0.5f, side, side};
  painter.FillRect(box, Tinted(Color::White(), alpha));
  painter.DrawBorder(box, TintedColor(alpha), BOX_BORDER * painter.scale());
  if (!isOn_) return;
  // A side of 50 gives an inset of 11 and a mark 28 wide.
  float inset = side * MARK_INSET;
  painter.FillRect({box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset},
                   TintedColor(alpha));
}

}  // namespace engine
