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
    return Hermite(keys[segment_], keys[segment_ + 1], x);
  }

 private:
  /// The key k with keys[k].time <= x < keys[k + 1].time, for x inside the keys.
  static std::size_t FindSegment(const std::vector<engine::Keyframe>& keys, float x) {
    auto next = std::upper_bound(keys.begin(), keys.end(), x,
                                 [](float t, const engine::Keyframe& k) { return t < k.time; });
    return std::size_t(next - keys.begin()) - 1;
  }

  /// The same arithmetic as `engine::Curve::Evaluate` between two keys, so both give the same
  /// bits; a test holds them together.
  static float Hermite(const engine::Keyframe& k0, const engine::Keyframe& k1, float time) {
    float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    float s = (time - k0.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
  }

  const engine::Curve* curve_;
  mutable std::size_t segment_ = 0;
};

}  // namespace glacium
