#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// What penguins and pickups need from the running level: its score, its kill count and its
/// simulation driver. The level's owner fills the three slots; an empty slot does nothing (or
/// reads as no driver), so creatures work in scenes without a level.
class LevelLink {
 public:
  using ScoreAddition = std::function<void(std::int32_t)>;
  using KillCounter = std::function<void()>;
  using DriverLookup = std::function<engine::Ref<GlaciumSystem>()>;

  /// Adds `points` to the level's score (which never goes below 0).
  static void AddToCurrentScore(std::int32_t points);
  /// Adds one kill to the level's kill count.
  static void CountKill();
  /// The level's simulation driver, or null.
  static engine::Ref<GlaciumSystem> Driver();

  static void SetScoreAddition(ScoreAddition addition);
  static void SetKillCounter(KillCounter counter);
  static void SetDriverLookup(DriverLookup lookup);

 private:
  static ScoreAddition& scoreAddition();
  static KillCounter& killCounter();
  static DriverLookup& driverLookup();
};

}  // namespace glacium
