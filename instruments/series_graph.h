#pragma once

#include "engine/ui/graphic.h"
#include "instruments/science_series.h"

namespace glacium {

/// One line of the classroom graph: a column of the series drawn as dots across its rectangle,
/// scaled between the smallest and largest value shown, oldest at the left.
class SeriesGraph : public engine::Graphic {
 public:
  /// Which number of a sample the graph shows.
  using Field = float ScienceSeries::Sample::*;
  /// Dots drawn at most, however many samples the series holds.
  static constexpr int MAX_DOTS = 80;

  SeriesGraph() : engine::Graphic(engine::Color(0.1f, 0.35f, 0.8f)) {}
  /// The series and the number it draws; the series must outlive the graph's drawing.
  void Show(const ScienceSeries* series, Field field) {
    series_ = series;
    field_ = field;
  }
  void Draw(engine::UiPainter& painter, float alpha) override;

 private:
  const ScienceSeries* series_ = nullptr;
  Field field_ = &ScienceSeries::Sample::iceVolume;
};

}  // namespace glacium
