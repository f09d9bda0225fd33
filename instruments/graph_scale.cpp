#include "instruments/graph_scale.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace glacium {

namespace {

// Steps are rounded to a share of themselves this small, so 0.1 + 0.2 lands on 0.3.
constexpr double ROUNDING = 1e-6;
// The floor used when none is given, so the axis always has a width.
constexpr float UNIT_SPAN = 1.0f;

}  // namespace

float GraphScale::NiceStep(float rough) {
  if (!(rough > 0.0f) || !std::isfinite(rough)) return 1.0f;
  const double power = std::pow(10.0, std::floor(std::log10(double(rough))));
  const double fraction = double(rough) / power;
  // A hair of slack, so a rough step that is already round is kept, not doubled.
  const double nice = fraction <= 1.0 + ROUNDING   ? 1.0
                      : fraction <= 2.0 + ROUNDING ? 2.0
                      : fraction <= 5.0 + ROUNDING ? 5.0
                                                   : 10.0;
  return float(nice * power);
}

GraphScale GraphScale::Fit(float low, float high, float minSpan) {
  if (!(minSpan > 0.0f) || !std::isfinite(minSpan)) minSpan = UNIT_SPAN;
  if (!std::isfinite(low) || !std::isfinite(high) || low > high) low = high = 0.0f;
  if (high - low < minSpan) {
    const float middle = 0.5f * (low + high);
    float from = middle - 0.5f * minSpan;
    // Values that never go below zero (a volume, a distance) keep zero as the floor.
    if (low >= 0.0f && from < 0.0f) from = 0.0f;
    if (high <= 0.0f && from + minSpan > 0.0f) from = -minSpan;
    low = from;
    high = from + minSpan;
  }
  GraphScale scale;
  const double step = NiceStep((high - low) / float(TARGET_TICKS - 1));
  const double first = std::floor(double(low) / step + ROUNDING);
  const double last = std::ceil(double(high) / step - ROUNDING);
  scale.step_ = float(step);
  scale.low_ = float(first * step);
  scale.high_ = float(last * step);
  for (double n = first; n <= last; n += 1.0) {
    const double tick = n * step;
    // No "-0" on the axis.
    scale.ticks_.push_back(std::fabs(tick) < step * ROUNDING ? 0.0f : float(tick));
  }
  return scale;
}

std::string GraphScale::Label(float tick) const {
  const int decimals = std::max(0, int(-std::floor(std::log10(double(step_)) + ROUNDING)));
  return fmt::format("{:.{}f}", tick, decimals);
}

}  // namespace glacium
