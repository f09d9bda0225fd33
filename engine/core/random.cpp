#include "engine/core/random.h"

#include <random>

namespace engine {

namespace {
constexpr std::uint32_t FIRST_SEED = 12345u;
// Mixed with the game's seed so the decoration stream is a sequence of its own, not a copy.
constexpr std::uint32_t DECORATION_SALT = 0x6465636fu;

std::uint32_t DecorationSeed(std::uint32_t gameSeed) {
  std::seed_seq seeds{gameSeed, DECORATION_SALT};
  std::uint32_t seed = 0;
  seeds.generate(&seed, &seed + 1);
  return seed;
}
}  // namespace

RandomStream& Random::Game() {
  static RandomStream stream(FIRST_SEED);
  return stream;
}

RandomStream& Random::Decoration() {
  static RandomStream stream(DecorationSeed(FIRST_SEED));
  return stream;
}

void Random::InitState(std::uint32_t seed) {
  Game().Seed(seed);
  Decoration().Seed(DecorationSeed(seed));
}

}  // namespace engine
