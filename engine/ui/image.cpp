/*
 * Draws a sprite scaled to its rectangle, or a block of colour when there is no sprite with a
 * texture.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace engine {

Rect Image::FittedRect(Rect rect) const {
  if ((!preserveAspect_ && !coverAspect_) || !sprite_ || sprite_->rect().height <= 0.0f ||
      rect.height <= 0.0f)
    return rect;
  float aspect = sprite_->rect().width / sprite_->rect().height;
  // Cover wins when both flags are set. A 200x100 sprite has aspect 2: in a 100x100 rectangle,
  // fitting gives 100x50 raised by 25, covering gives 200x100 starting 50 to the left.
  float w = coverAspect_ ? std::max(rect.width, rect.height * aspect)
                         : std::min(rect.width, rect.height * aspect);
  float h = w / aspect;
  return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

void Image::Draw(UiPainter& painter, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect rect = rt->screenRect();
  if (sprite_ && sprite_->texture())
    painter.DrawSprite(*sprite_, FittedRect(rect), TintedColor(alpha));
  else
    painter.FillRect(rect, TintedColor(alpha));
}

}  // namespace engine
