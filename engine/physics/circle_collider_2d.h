#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A circle collider; a non-uniform scale uses its larger factor.
class CircleCollider2D : public Collider2D {
 public:
  /// Radius in the object's unscaled local units (0.5 by default).
  float radius() const { return radius_; }
  /// Resizes the circle; contacts carry on where it still touches.
  void SetRadius(float radius);

 protected:
  /// One circle.
  std::vector<std::unique_ptr<b2Shape>> CreateShapes(Vector2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
