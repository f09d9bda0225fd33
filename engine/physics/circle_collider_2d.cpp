/*
 * Builds a circle collider's single shape from its radius, offset and the object's scale; a new
 * radius rebuilds the fixtures.
 */
#include "engine/physics/circle_collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> CircleCollider2D::CreateShapes(Vector2 scale) const {
  std::vector<std::unique_ptr<b2Shape>> shapes;
  // Radius 0.5 at scale (2, -3) gives 1.5, from the larger magnitude.
  float radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
  if (radius < b2_linearSlop) {
    Log::Error("CircleCollider2D on {0}: scaled radius {1} is too small to collide",
               gameObject().name(), radius);
    return shapes;
  }
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_radius = radius;
  // Unlike the radius, the centre scales on each axis separately and follows a mirroring sign.
  circle->m_p.Set(offset().x * scale.x, offset().y * scale.y);
  shapes.push_back(std::move(circle));
  return shapes;
}

}  // namespace engine
