#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// One seedable sequence of random numbers.
class RandomStream {
 public:
  /// A stream started from `seed`.
  explicit RandomStream(std::uint32_t seed) : generator_(seed) {}

  /// Restarts the sequence; the same seed gives the same numbers.
  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  /// A float in [min, max], both ends included.
  float Range(float min, float max);
  /// An int in [min, max): max is excluded; returns min when max <= min.
  int Range(int min, int max);
  /// A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 generator_;
};

}  // namespace engine
