/*
 * Puts the clock back to its start-up state, with time running at scale 1.
 */
#include "engine/core/time.h"

namespace engine {

void Time::Reset() {
  deltaTime_ = 0.0;
  unscaledDeltaTime_ = 0.0;
  fixedDeltaTime_ = 0.02f;
  time_ = 0.0;
  fixedTime_ = 0.0;
  realtime_ = 0.0;
  timeScale_ = 1.0f;
  frameCount_ = 0;
  inFixedStep_ = false;
}

}  // namespace engine
