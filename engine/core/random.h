#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The one seedable random generator of the process.
class Random {
 public:
  /// Restarts the sequence; the same seed gives the same numbers.
  static void InitState(std::uint32_t seed);
  /// A float in [min, max], both ends included.
  static float Range(float min, float max);
  /// An int in [min, max): max is excluded; returns min when max <= min.
  static int Range(int min, int max);
  /// A float in [0, 1].
  static float Value();

 private:
  static std::mt19937& Generator();
};

}  // namespace engine
