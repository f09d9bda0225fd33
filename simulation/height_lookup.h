#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/curve.h"

namespace glacium {

/// A height along the flow line as a function of x, read from an authored curve: the bedrock or
/// side-rock lookup handed to the blocks, the velocity solver and the views. It gives exactly the
/// curve's value, but remembers the segment it used last: the model asks for x in increasing order
/// along the sheet, so the next x is nearly always in the same segment and needs no search.
class HeightLookup {
 public:
  /// The curve must outlive the lookup and keep its keys while the lookup is used.
  explicit HeightLookup(const engine::Curve& curve) : curve_(&curve) {}

  float operator()(float x) const {
    const std::vector<engine::Keyframe>& keys = curve_->keys();
    if (keys.empty()) return 0.0f;
    if (x <= keys.front().time) return keys.front().value;
    if (x >= keys.back().time) return keys.back().value;
    if (segment_ + 1 >= keys.size() || !(keys[segment_].time <= x && x < keys[segment_ + 1].time)) {
      segment_ = FindSegment(keys, x);
    }
    return engine::Curve::Interpolate(keys[segment_], keys[segment_ + 1], x);
  }

 private:
  /// The key k with keys[k].time <= x < keys[k + 1].time, for x inside the keys.
  static std::size_t FindSegment(const std::vector<engine::Keyframe>& keys, float x) {
    auto next = std::upper_bound(keys.begin(), keys.end(), x,
                                 [](float t, const engine::Keyframe& k) { return t < k.time; });
    return std::size_t(next - keys.begin()) - 1;
  }

  const engine::Curve* curve_;
  mutable std::size_t segment_ = 0;
};

}  // namespace glacium
