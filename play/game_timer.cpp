/*
 * Counts down a level's remaining seconds and clamps them at zero.
 */
#include "play/game_timer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace glacium {

bool GameTimer::IsTimeOver() {
  return IsTimeOver(engine::Time::deltaTime());
}

bool GameTimer::IsTimeOver(float deltaTime) {
  float remaining = currentTime - deltaTime;
  currentTime = std::max(0.0f, remaining);
  // A tick that lands exactly on 0 counts as over.
  return remaining <= 0.0f;
}

}  // namespace glacium
