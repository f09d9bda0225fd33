#pragma once

#include "engine/core/component.h"

namespace glacium {

/// Moves on to the next scene of the build order once `loadDelayInSeconds` of game time have
/// passed, counted from the end of the splash screen.
class LoadNextScene : public engine::Component {
 public:
  float loadDelayInSeconds = 0.0f;
  float startTime = 0.0f;

  void Start() override;
  /// Asks for the next scene in every frame after the delay, until the load takes effect. When
  /// no scene follows, it logs that once and stops.
  void Update() override;
};

}  // namespace glacium
