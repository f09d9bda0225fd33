/*
 * Turns a list of points into at most one Box2D polygon, checking the points first and returning
 * no shape, with an error line, when they cannot form one.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Box2D aborts on a hull without area, so refuse points that span none.
bool SpansArea(const std::vector<b2Vec2>& points) {
  // Tries the triples of points until one forms a real triangle; the cross product is twice its
  // area. Points on one line, or all in one place, fail for every triple.
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j)
      for (size_t k = j + 1; k < points.size(); ++k)
        if (std::abs(b2Cross(points[j] - points[i], points[k] - points[i])) >
            b2_linearSlop * b2_linearSlop)
          return true;
  return false;
}
}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> PolygonCollider2D::CreateShapes(Vector2 scale) const {
  std::vector<std::unique_ptr<b2Shape>> shapes;
  if (points_.size() < 3 || points_.size() > b2_maxPolygonVertices) {
    Log::Error("PolygonCollider2D on {0}: {1} points given, 3 to {2} are needed",
               gameObject().name(), points_.size(), b2_maxPolygonVertices);
    return shapes;
  }
  std::vector<b2Vec2> scaled;
  // The offset is added before scaling, so it scales as well: x = 0.5 with offset 1 and scale 2
  // lands at 3.
  for (Vector2 p : points_)
    scaled.emplace_back((p.x + offset().x) * scale.x, (p.y + offset().y) * scale.y);
  // Tested after scaling, so that a scale of zero on one axis, which flattens good points, is
  // caught too.
  if (!SpansArea(scaled)) {
    Log::Error("PolygonCollider2D on {0}: the scaled points enclose no area", gameObject().name());
    return shapes;
  }
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(scaled.data(), int32(scaled.size()));
  shapes.push_back(std::move(polygon));
  return shapes;
}

}  // namespace engine
