#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void Text::Draw(UiPainter& painter, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  int pixels = int(std::lround(float(fontSize_) * painter.scale()));
  painter.DrawText(text_, pixels, bold_, alignment_, rt->screenRect(), TintedColor(alpha));
}

}  // namespace engine
