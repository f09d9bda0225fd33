/*
 * Runs the listeners when a press ends over the button, and paints a plain framed block when no
 * image supplies the look.
 */
#include "engine/ui/button.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace engine {

namespace {
constexpr float BORDER = 6.0f;  // reference units
constexpr float BORDER_SHADE = 0.65f;
}  // namespace

void Button::Click() {
  // A copy: a listener may add or remove listeners.
  auto listeners = onClick_;
  for (auto& listener : listeners) listener();
}

void Button::OnPointerUp(Vector2 /*position*/, bool over) {
  if (over) Click();
}

void Button::Draw(UiPainter& painter, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt || HasImage()) return;
  Rect rect = rt->screenRect();
  Color base = color();
  painter.FillRect(rect, TintedColor(alpha));
  // Alpha is left unshaded, so frame and fill fade together.
  Color edge{base.r * BORDER_SHADE, base.g * BORDER_SHADE, base.b * BORDER_SHADE, base.a};
  // At a painter scale of 0.5 the frame is 3 pixels thick.
  painter.DrawBorder(rect, Tinted(edge, alpha), BORDER * painter.scale());
}

}  // namespace engine
