#pragma once

#include "engine/core/component.h"
#include "play/level.h"

namespace glacium {

/// Starts a level in its first frame through the game manager, the way the map's Go button
/// does, and then leaves. Used to begin a run at a level.
class LevelLauncher : public engine::Component {
 public:
  explicit LevelLauncher(Level level) : level(std::move(level)) {}

  void Update() override;

 private:
  Level level;
};

}  // namespace glacium
