#pragma once

#include <vector>

#include "engine/core/keyframe.h"

namespace engine {

/// A keyed float curve: cubic Hermite between keys, constant at the first and last value outside
/// them. Keys are kept sorted by time.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);

  /// The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;
  /// Inserts a key in time order (after any key of the same time). Returns its index.
  int AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return int(keys_.size()); }

  /// The cubic Hermite value between two neighbouring keys at `time` (k0.time <= time <= k1.time).
  static float Interpolate(const Keyframe& k0, const Keyframe& k1, float time) {
    float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    float s = (time - k0.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value +
           h11 * span * k1.inTangent;
  }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
