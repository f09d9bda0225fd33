#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

/// An open line through its points, solid from both sides (a ground line, a wall). Each segment
/// is one two-sided Box2D edge; segments shorter than Box2D's slop are skipped.
class EdgeCollider2D : public Collider2D {
 public:
  /// The points in the object's unscaled local units, before the offset; at least 2.
  const std::vector<Vector2>& points() const { return points_; }
  /// Replaces the points and rebuilds the segments.
  void SetPoints(std::vector<Vector2> points);

 protected:
  /// One two-sided edge per segment.
  std::vector<std::unique_ptr<b2Shape>> CreateShapes(Vector2 scale) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
