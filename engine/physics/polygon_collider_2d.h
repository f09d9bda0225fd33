#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

/// A convex polygon collider of 3 to 8 points; Box2D takes the convex hull of the points.
class PolygonCollider2D : public Collider2D {
 public:
  /// Corner points in the object's unscaled local units, before the offset.
  const std::vector<Vector2>& points() const { return points_; }
  /// Replaces the points and rebuilds the shape.
  void SetPoints(std::vector<Vector2> points);

 protected:
  /// One convex polygon.
  std::vector<std::unique_ptr<b2Shape>> CreateShapes(Vector2 scale) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
