/*
 * Builds a box collider's single polygon from its size, offset and the object's scale; a new size
 * rebuilds the fixtures.
 */
#include "engine/physics/box_collider_2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> BoxCollider2D::CreateShapes(Vector2 scale) const {
  std::vector<std::unique_ptr<b2Shape>> shapes;
  // SetAsBox wants half extents, and abs keeps them positive under a mirroring scale: width 2 at
  // scale -3 gives 3. The offset below keeps its sign, so the centre does mirror.
  float halfWidth = std::abs(size_.x * scale.x) * 0.5f;
  float halfHeight = std::abs(size_.y * scale.y) * 0.5f;
  if (halfWidth < b2_linearSlop || halfHeight < b2_linearSlop) {
    Log::Error("BoxCollider2D on {0}: scaled size {1} x {2} is too small to collide",
               gameObject().name(), 2 * halfWidth, 2 * halfHeight);
    return shapes;
  }
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(halfWidth, halfHeight, {offset().x * scale.x, offset().y * scale.y}, 0.0f);
  shapes.push_back(std::move(box));
  return shapes;
}

}  // namespace engine
