#pragma once

#include "engine/core/vector2.h"

namespace engine {

/// Where a finger is in its life on the screen, frame by frame.
enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

/// One finger on the screen in the current frame.
struct Touch {
  /// Stable for as long as the finger stays down.
  int fingerId = 0;
  /// Screen pixels, origin bottom-left.
  Vector2 position;
  /// Movement since the previous frame in screen pixels.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::BEGAN;
};

}  // namespace engine
