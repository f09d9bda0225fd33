/*
 * Turns a list of points into a chain of separate two-sided edge shapes, one per usable segment;
 * new points rebuild the fixtures.
 */
#include "engine/physics/edge_collider_2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> EdgeCollider2D::CreateShapes(Vector2 scale) const {
  std::vector<std::unique_ptr<b2Shape>> shapes;
  if (points_.size() < 2) {
    Log::Error("EdgeCollider2D on {0}: {1} points given, at least 2 are needed",
               gameObject().name(), points_.size());
    return shapes;
  }
  auto scaled = [&](Vector2 p) {
    // The offset is added before scaling: point 1 with offset 1 at scale 2 lands on 4.
    return b2Vec2((p.x + offset().x) * scale.x, (p.y + offset().y) * scale.y);
  };
  b2Vec2 start = scaled(points_.front());
  for (size_t i = 1; i < points_.size(); ++i) {
    b2Vec2 end = scaled(points_[i]);
    // Too short a step is skipped while start stays put, so the chain has no gap. With a slop of
    // 0.005, points at 0, 0.003 and 0.006 give one edge from 0 to 0.006.
    if (b2DistanceSquared(start, end) <= b2_linearSlop * b2_linearSlop) continue;
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(start, end);
    shapes.push_back(std::move(edge));
    start = end;
  }
  if (shapes.empty())
    Log::Error("EdgeCollider2D on {0}: the scaled points make no segment", gameObject().name());
  return shapes;
}

}  // namespace engine
