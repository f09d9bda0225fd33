#include "engine/core/random_stream.h"

#include <algorithm>

namespace engine {

float RandomStream::Range(float min, float max) {
  if (max <= min) return min;
  // Drawing on the closed unit interval keeps both ends reachable.
  std::uint32_t bits = generator_() >> 8;  // 24 bits, exact in float
  float t = float(bits) / float((1u << 24) - 1);
  return std::min(max, min + (max - min) * t);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> distribution(min, max - 1);
  return distribution(generator_);
}

}  // namespace engine
