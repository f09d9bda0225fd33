#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace glacium {

/// Appends a drawn line along a row of points to a triangle mesh's lists: one quad of constant
/// width per segment, each reaching half the width past its ends so that corners close.
class OutlineStrip {
 public:
  /// The lists a strip is appended to; vertex colours, two triangles per quad.
  struct Lists {
    std::vector<engine::Vector3>& vertices;
    std::vector<engine::Color>& colors;
    std::vector<int>& indices;
  };

  /// A line `width` wide through `points`; with `closed` the last point joins the first.
  /// Repeated points are skipped; fewer than two distinct points draw nothing.
  static void Add(const std::vector<engine::Vector2>& points, bool closed, float width,
                  engine::Color color, Lists lists);
  /// One segment from `from` to `to`.
  static void AddSegment(engine::Vector2 from, engine::Vector2 to, float width, engine::Color color,
                         Lists lists);
};

}  // namespace glacium
