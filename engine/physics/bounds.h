#pragma once

#include "engine/core/vector2.h"

namespace engine {

/// An axis-aligned box in world units.
struct Bounds {
  Vector2 min;
  Vector2 max;

  /// Middle of the box.
  Vector2 center() const { return (min + max) * 0.5f; }
  /// Width and height.
  Vector2 size() const { return max - min; }
};

}  // namespace engine
