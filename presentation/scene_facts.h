#pragma once

#include <optional>
#include <vector>

#include "simulation/ice_block.h"

namespace glacium {

/// What the level screen shows at one moment, gathered for the describer: the sheet from the
/// model and the counts the scene keeps. Rates are shares of their sliders' ranges, 0 to 1.
struct SceneFacts {
  /// Game time of the level, in seconds.
  float time = 0.0f;
  /// The sheet's blocks, divide first; not owned, valid for the call the facts are passed to.
  const std::vector<IceBlock>* iceBlocks = nullptr;
  /// The riders are seals and the sun melts the surface.
  bool greenland = false;
  /// Riders on the ice; none in a level without creatures.
  std::optional<int> riders;
  /// Riders caught since the level started.
  int caught = 0;
  int stars = 0;
  /// Seconds left to play; none while no countdown runs.
  std::optional<float> timeLeft;
  float snowfall = 0.0f;
  float oceanWarmth = 0.0f;
  float surfaceMelt = 0.0f;
};

}  // namespace glacium
