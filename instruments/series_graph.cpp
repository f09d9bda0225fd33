#include "instruments/series_graph.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"
#include "locale/locale.h"

namespace glacium {

namespace {

// In reference pixels of the canvas: room for the value labels at the left and the time
// labels below, the stroke of the line and of the axes, and the labels' text size.
constexpr float LEFT_MARGIN = 96.0f;
constexpr float BOTTOM_MARGIN = 30.0f;
constexpr float LINE_WIDTH = 4.0f;
constexpr float AXIS_WIDTH = 2.0f;
constexpr float TICK_LENGTH = 7.0f;
constexpr int LABEL_PIXELS = 20;
// Keeps the labels of ticks at the plot's ends inside the graph's rectangle.
constexpr float LABEL_HEIGHT = 24.0f;
constexpr engine::Color AXIS_COLOR{0.3f, 0.33f, 0.4f, 1.0f};
constexpr engine::Color GRID_COLOR{0.3f, 0.33f, 0.4f, 0.18f};

}  // namespace

GraphScale SeriesGraph::ValueScale() const {
  float low = INFINITY;
  float high = -INFINITY;
  const std::size_t size = series_ ? series_->Size() : 0;
  for (std::size_t i = 0; i < size; ++i) {
    const float v = series_->At(i).*field_ * axis_.scale;
    if (std::isnan(v)) continue;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  return GraphScale::Fit(low, high, axis_.minSpan);
}

GraphScale SeriesGraph::TimeScale() const {
  if (!series_ || series_->Size() == 0) return GraphScale::Fit(0.0f, 0.0f, MIN_SECONDS);
  const float first = series_->At(0).time;
  const float last = series_->Latest().time;
  // The axis starts at the oldest sample kept and grows to the right as the level goes on.
  return GraphScale::Fit(first, std::max(last, first + MIN_SECONDS), MIN_SECONDS);
}

void SeriesGraph::Draw(engine::UiPainter& painter, float alpha) {
  engine::RectTransform* rt = rectTransform();
  if (!rt) return;
  const engine::Rect rect = rt->screenRect();
  const float s = painter.scale();
  // No backdrop of its own: the panel's card is behind it, and a filled rectangle is the
  // dearest thing the software renderer draws.
  const engine::Rect plot{rect.x + LEFT_MARGIN * s, rect.y + BOTTOM_MARGIN * s,
                          rect.width - LEFT_MARGIN * s,
                          rect.height - (BOTTOM_MARGIN + 0.5f * LABEL_HEIGHT) * s};
  if (plot.width <= 0.0f || plot.height <= 0.0f) return;
  const GraphScale values = ValueScale();
  const GraphScale times = TimeScale();
  DrawAxes(painter, plot, values, times, alpha);
  DrawLine(painter, plot, values, times, alpha);
}

void SeriesGraph::DrawAxes(engine::UiPainter& painter, const engine::Rect& plot,
                           const GraphScale& values, const GraphScale& times, float alpha) {
  const float s = painter.scale();
  const engine::Color axis = Tinted(AXIS_COLOR, alpha);
  const engine::Color grid = Tinted(GRID_COLOR, alpha);
  const std::vector<float>& ticks = values.Ticks();
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const float y = plot.y + values.Fraction(ticks[i]) * plot.height;
    painter.DrawLine({plot.x, y}, {plot.x + plot.width, y}, grid, AXIS_WIDTH * s * 0.5f);
    painter.DrawLine({plot.x - TICK_LENGTH * s, y}, {plot.x, y}, axis, AXIS_WIDTH * s);
    // The top tick carries the unit, so the axis reads "40 km".
    std::string label = Locale::Decimals(values.Label(ticks[i]));
    if (i + 1 == ticks.size() && !axis_.unit.empty()) label += " " + axis_.unit;
    DrawLabel(painter, label,
              {plot.x - LEFT_MARGIN * s, y - 0.5f * LABEL_HEIGHT * s,
               (LEFT_MARGIN - TICK_LENGTH - 4.0f) * s, LABEL_HEIGHT * s},
              engine::TextAlignment::MIDDLE_RIGHT, axis);
  }
  const std::vector<float>& seconds = times.Ticks();
  for (std::size_t i = 0; i < seconds.size(); ++i) {
    const float x = plot.x + times.Fraction(seconds[i]) * plot.width;
    painter.DrawLine({x, plot.y - TICK_LENGTH * s}, {x, plot.y}, axis, AXIS_WIDTH * s);
    std::string label = Locale::Decimals(times.Label(seconds[i]));
    if (i + 1 == seconds.size()) label += " s";
    const float width = 80.0f * s;
    // The last label ends at the plot's edge instead of running past it.
    const float left = i + 1 == seconds.size() ? x - width : x - 0.5f * width;
    DrawLabel(painter, label, {left, plot.y - BOTTOM_MARGIN * s, width, LABEL_HEIGHT * s},
              i + 1 == seconds.size() ? engine::TextAlignment::MIDDLE_RIGHT
                                      : engine::TextAlignment::MIDDLE_CENTER,
              axis);
  }
  painter.DrawLine({plot.x, plot.y}, {plot.x, plot.y + plot.height}, axis, AXIS_WIDTH * s);
  painter.DrawLine({plot.x, plot.y}, {plot.x + plot.width, plot.y}, axis, AXIS_WIDTH * s);
}

void SeriesGraph::DrawLine(engine::UiPainter& painter, const engine::Rect& plot,
                           const GraphScale& values, const GraphScale& times, float alpha) {
  if (!series_ || series_->Size() == 0) return;
  const std::size_t size = series_->Size();
  const std::size_t points = std::min<std::size_t>(size, MAX_POINTS);
  const engine::Color color = TintedColor(alpha);
  const float width = LINE_WIDTH * painter.scale();
  bool drawing = false;
  engine::Vector2 last;
  for (std::size_t p = 0; p < points; ++p) {
    // The newest sample is always the line's end.
    const std::size_t i = points > 1 ? p * (size - 1) / (points - 1) : size - 1;
    const ScienceSeries::Sample& sample = series_->At(i);
    const float v = sample.*field_ * axis_.scale;
    // A gap where the value is missing (no grounding line), not a jump to the floor.
    if (std::isnan(v)) {
      drawing = false;
      continue;
    }
    const engine::Vector2 at{plot.x + times.Fraction(sample.time) * plot.width,
                             plot.y + values.Fraction(v) * plot.height};
    if (drawing) {
      painter.DrawLine(last, at, color, width);
    } else {
      // A lone point shows as a short dash.
      painter.DrawLine({at.x - 0.5f * width, at.y}, {at.x + 0.5f * width, at.y}, color, width);
    }
    last = at;
    drawing = true;
  }
}

void SeriesGraph::DrawLabel(engine::UiPainter& painter, const std::string& text, engine::Rect box,
                            engine::TextAlignment alignment, engine::Color color) {
  const int pixels = std::max(1, int(std::lround(LABEL_PIXELS * painter.scale())));
  auto key = std::make_pair(text, pixels);
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    // Ticks come and go as the axes grow; a handful of labels a graph is all that is kept.
    if (layouts_.size() > 64) layouts_.clear();
    it = layouts_.emplace(key, engine::TextLayout::Fit(text, false, pixels, pixels, 1.0e4f, 1.0e4f))
             .first;
  }
  painter.DrawText(it->second, false, alignment, box, color);
}

}  // namespace glacium
