#pragma once

#include <nlohmann/json.hpp>

namespace glacium {

/// The one-line JSON summary a headless run prints at its end: the scene, the frames run, and
/// the game manager's and simulation driver's state, null where the scene has no such thing.
class RunSummary {
 public:
  /// Keys in this order: scene, frames, gameState, score, stars, blocks, penguins, rates
  /// (snowfall, oceanMelt, surfaceMelt), and goal (kind, met) only while a level with a goal
  /// runs or has just ended.
  static nlohmann::ordered_json Gather(long long frames);
};

}  // namespace glacium
