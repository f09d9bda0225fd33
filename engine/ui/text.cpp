#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void Text::Draw(UiPainter& painter, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  int pixels = int(std::lround(float(fontSize_) * painter.scale()));
  int minimum = bestFitMinSize_ > 0
                    ? std::max(1, int(std::lround(float(bestFitMinSize_) * painter.scale())))
                    : 0;
  painter.DrawText(text_, pixels, bold_, alignment_, rt->screenRect(), TintedColor(alpha), minimum);
}

}  // namespace engine
