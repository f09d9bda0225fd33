#pragma once

#include "play/level.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// The simulation driver's part of a level start: the one sequence that both the game manager and
/// the command-line simulator run, so a level gives the same ice in either.
class LevelStart {
 public:
  /// Puts the velocity solver back to its initial state, copies the level's rates, curves and
  /// switches into the driver (and its snapshot when it has one; otherwise the driver keeps its
  /// own), and begins the driver once before the model variant is set and again after, so only a
  /// Greenland level runs at triple speed.
  static void StartGlaciumSystem(const Level& level, GlaciumSystem& system);
};

}  // namespace glacium
