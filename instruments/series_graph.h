#pragma once

#include <map>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_painter.h"
#include "instruments/graph_scale.h"
#include "instruments/science_series.h"

namespace glacium {

/// One graph of the classroom series: a column drawn as a line over seconds of play, oldest at
/// the left, with a time axis below and a value axis at the left whose round ticks carry the
/// graph's unit. The value axis is never narrower than the graph's floor.
class SeriesGraph : public engine::Graphic {
 public:
  /// Which number of a sample the graph shows.
  using Field = float ScienceSeries::Sample::*;
  /// What the graph shows of its column: the factor from the series' world units to the unit
  /// written on the axis, that unit, and the narrowest value span drawn, in that unit.
  struct Axis {
    float scale;
    std::string unit;
    float minSpan;
  };
  /// Points drawn at most, however many samples the series holds.
  static constexpr int MAX_POINTS = 120;
  /// The narrowest stretch of time drawn, in seconds, so the first seconds do not race by.
  static constexpr float MIN_SECONDS = 10.0f;

  SeriesGraph() : engine::Graphic(engine::Color(0.1f, 0.35f, 0.8f)) {}
  /// The series and the number it draws; the series must outlive the graph's drawing.
  void Show(const ScienceSeries* series, Field field, Axis axis) {
    series_ = series;
    field_ = field;
    axis_ = std::move(axis);
  }
  /// The value axis for what the series holds now; the floor-wide axis about 0 while empty.
  GraphScale ValueScale() const;
  /// The time axis for what the series holds now, in seconds.
  GraphScale TimeScale() const;
  void Draw(engine::UiPainter& painter, float alpha) override;

 private:
  void DrawAxes(engine::UiPainter& painter, const engine::Rect& plot, const GraphScale& values,
                const GraphScale& times, float alpha);
  void DrawLine(engine::UiPainter& painter, const engine::Rect& plot, const GraphScale& values,
                const GraphScale& times, float alpha);
  void DrawLabel(engine::UiPainter& painter, const std::string& text, engine::Rect box,
                 engine::TextAlignment alignment, engine::Color color);

  const ScienceSeries* series_ = nullptr;
  Field field_ = &ScienceSeries::Sample::iceVolume;
  Axis axis_{1.0f, "", 1.0f};
  // Tick labels change only when the axis does; measured once each.
  std::map<std::pair<std::string, int>, engine::TextLayout> layouts_;
};

}  // namespace glacium
