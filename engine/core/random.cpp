#include "engine/core/random.h"

#include <algorithm>

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}

void Random::InitState(std::uint32_t seed) {
  Generator().seed(seed);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // Drawing on the closed unit interval keeps both ends reachable.
  std::uint32_t bits = Generator()() >> 8;  // 24 bits, exact in float
  float t = float(bits) / float((1u << 24) - 1);
  return std::min(max, min + (max - min) * t);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> distribution(min, max - 1);
  return distribution(Generator());
}

float Random::Value() {
  return Range(0.0f, 1.0f);
}

}  // namespace engine
