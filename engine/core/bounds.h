#pragma once

#include <algorithm>

#include "engine/core/vector2.h"

namespace engine {

/// An axis-aligned rectangle in world units, from its lowest to its highest corner.
struct Bounds {
  /// Lowest x and y.
  Vector2 min;
  /// Highest x and y.
  Vector2 max;

  /// The smallest rectangle around the given points; empty input gives a zero rectangle.
  template <typename Points>
  static Bounds Around(const Points& points) {
    Bounds b;
    bool first = true;
    for (Vector2 p : points) {
      if (first) {
        b.min = b.max = p;
        first = false;
      }
      b.Encapsulate(p);
    }
    return b;
  }
  /// Grows the rectangle so it holds `point`.
  void Encapsulate(Vector2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  /// True when the two rectangles share any point.
  bool Intersects(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  /// The middle point.
  Vector2 center() const { return (min + max) * 0.5f; }
  /// Width and height.
  Vector2 size() const { return max - min; }
};

}  // namespace engine
