#pragma once

#include "play/level.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// The part of a level start that fills the simulation driver, shared by the game and the
/// command-line simulator.
class LevelStart {
 public:
  /// Copies the level's rates, curves and switches into the driver, and its snapshot when it has
  /// one (otherwise the driver keeps its own).
  static void CopyIntoGlaciumSystem(const Level& level, GlaciumSystem& system);
  /// Fills and begins the driver in the order of a level start: begun once before the model
  /// variant is set and again on entering play, so only a Greenland level runs at triple speed.
  static void StartGlaciumSystem(const Level& level, GlaciumSystem& system);
};

}  // namespace glacium
