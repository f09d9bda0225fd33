#include "instruments/series_graph.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace glacium {

namespace {

constexpr float DOT_PIXELS = 7.0f;

}  // namespace

void SeriesGraph::Draw(engine::UiPainter& painter, float alpha) {
  engine::RectTransform* rt = rectTransform();
  if (!rt) return;
  const engine::Rect rect = rt->screenRect();
  // No backdrop of its own: the panel's card is behind it, and a filled rectangle is the
  // dearest thing the software renderer draws.
  if (!series_ || series_->Size() == 0) return;
  const std::size_t size = series_->Size();
  const std::size_t dots = std::min<std::size_t>(size, MAX_DOTS);
  float low = INFINITY;
  float high = -INFINITY;
  for (std::size_t d = 0; d < dots; ++d) {
    float v = series_->At(d * size / dots).*field_;
    if (std::isnan(v)) continue;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (!(low <= high)) return;
  // A flat line sits in the middle rather than on the floor.
  const float span = high - low > 1e-6f ? high - low : 1.0f;
  const float base = high - low > 1e-6f ? low : low - 0.5f;
  const engine::Color dot = TintedColor(alpha);
  const float dotSize = DOT_PIXELS * painter.scale();
  for (std::size_t d = 0; d < dots; ++d) {
    float v = series_->At(d * size / dots).*field_;
    if (std::isnan(v)) continue;
    float fx = dots > 1 ? float(d) / float(dots - 1) : 1.0f;
    float fy = (v - base) / span;
    painter.FillRect({rect.x + fx * (rect.width - dotSize), rect.y + fy * (rect.height - dotSize),
                      dotSize, dotSize},
                     dot);
  }
}

}  // namespace glacium
