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

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
