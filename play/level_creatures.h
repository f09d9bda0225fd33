#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "play/level.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// The creatures of a level as the game manager drives them. A scene with creatures places one,
/// which registers with the live manager when it wakes; the manager calls it at the moments of
/// its level and knows nothing of the creatures themselves.
class LevelCreatures : public engine::Component {
 public:
  /// Every level start: makes its templates known and lets a kill count at its threshold start
  /// over.
  virtual void Prepare(const Level& level) = 0;
  /// Places the level's creatures (a classroom level has none).
  virtual void Spawn(const Level& level) = 0;
  /// Back in the menu state: the riders, fish and seals are forgotten, left to the scene.
  virtual void Forget() = 0;
  /// Points earned from the level's coins and from its fish.
  virtual std::int32_t CoinTotal() const = 0;
  virtual std::int32_t FishTotal() const = 0;
  /// At game over: takes the riders and the coins, fish and seals in play away.
  virtual void Clear() = 0;
  /// A frame of play, the game over's included: a new rider when one is due.
  virtual void Step(GlaciumSystem* system) = 0;
};

}  // namespace glacium
