#pragma once

#include <string>
#include <vector>

namespace glacium {

/// The value axis of a graph: a range that ends on round ticks in steps of 1, 2 or 5 times a
/// power of ten, and never narrower than a floor, so a change too small to matter stays a flat
/// line instead of filling the graph with noise.
class GraphScale {
 public:
  /// Ticks aimed at; the round step gives between three and six.
  static constexpr int TARGET_TICKS = 4;

  /// The axis for values from `low` to `high`, widened to at least `minSpan` about their middle
  /// (without crossing zero where the values do not), then out to whole steps.
  static GraphScale Fit(float low, float high, float minSpan);
  /// The round step at or above `rough`: 1, 2 or 5 times a power of ten.
  static float NiceStep(float rough);

  float Low() const { return low_; }
  float High() const { return high_; }
  float Step() const { return step_; }
  /// The tick values from `Low()` to `High()`.
  const std::vector<float>& Ticks() const { return ticks_; }
  /// Where `value` sits between the ends: 0 at `Low()`, 1 at `High()`.
  float Fraction(float value) const { return (value - low_) / (high_ - low_); }
  /// A tick as written on the axis, with the decimals its step needs and a point.
  std::string Label(float tick) const;

 private:
  float low_ = 0.0f;
  float high_ = 1.0f;
  float step_ = 1.0f;
  std::vector<float> ticks_;
};

}  // namespace glacium
