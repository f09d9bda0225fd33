#pragma once

#include "engine/core/vector2.h"

namespace engine {

/// An axis-aligned rectangle in screen pixels: `x`, `y` is the bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// True for points inside or on the edge.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

}  // namespace engine
