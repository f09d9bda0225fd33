#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A rectangle collider, axis-aligned in its object's space.
class BoxCollider2D : public Collider2D {
 public:
  /// Width and height in the object's unscaled local units (1 x 1 by default).
  Vector2 size() const { return size_; }
  /// Resizes the box; contacts carry on where it still touches.
  void SetSize(Vector2 size);

 protected:
  /// One box polygon.
  std::vector<std::unique_ptr<b2Shape>> CreateShapes(Vector2 scale) const override;

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
