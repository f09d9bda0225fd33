#pragma once

#include <cstdint>

#include "engine/core/random_stream.h"

namespace engine {

/// The seedable random numbers of the process, in two streams. The game's stream (the static
/// `Range` and `Value`) places and picks whatever the rules decide; `Decoration()` serves what is
/// only seen or heard (snowflakes, pitch, animation phases), so however many numbers the looks
/// take, the game draws the same ones.
class Random {
 public:
  /// Restarts both streams; the same seed gives the same numbers in each.
  static void InitState(std::uint32_t seed);
  /// A float in [min, max] from the game's stream, both ends included.
  static float Range(float min, float max) { return Game().Range(min, max); }
  /// An int in [min, max) from the game's stream; returns min when max <= min.
  static int Range(int min, int max) { return Game().Range(min, max); }
  /// A float in [0, 1] from the game's stream.
  static float Value() { return Game().Value(); }
  /// The stream for looks and sound only; nothing the game decides may draw from it.
  static RandomStream& Decoration();

 private:
  static RandomStream& Game();
};

}  // namespace engine
