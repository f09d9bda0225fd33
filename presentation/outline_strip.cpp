/*
 * Converts a polyline into triangles, one independent rectangle per segment, appended to the
 * caller's lists.
 */
#include "presentation/outline_strip.h"

#include <cmath>

namespace glacium {

void OutlineStrip::AddSegment(engine::Vector2 from, engine::Vector2 to, float width,
                              engine::Color color, Lists lists) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Repeated points have no direction and would divide by zero; the negated test also rejects NaN.
  if (!(length > 0.0f)) return;
  const float half = 0.5f * width;
  const float ux = dx / length * half;
  const float uy = dy / length * half;
  // Across the segment (nx, ny), along it (ux, uy); both half a width long.
  const float nx = -uy;
  const float ny = ux;
  const int first = int(lists.vertices.size());
  // Each end reaches half a width further, so neighbours overlap at corners. From (0, 0) to (4, 0)
  // at width 2, the rectangle spans x -1 to 5 and y -1 to 1.
  lists.vertices.push_back({from.x - ux + nx, from.y - uy + ny, 0.0f});
  lists.vertices.push_back({from.x - ux - nx, from.y - uy - ny, 0.0f});
  lists.vertices.push_back({to.x + ux + nx, to.y + uy + ny, 0.0f});
  lists.vertices.push_back({to.x + ux - nx, to.y + uy - ny, 0.0f});
  for (int i = 0; i < 4; ++i) lists.colors.push_back(color);
  for (int i : {0, 1, 2, 2, 1, 3}) lists.indices.push_back(first + i);
}

void OutlineStrip::Add(const std::vector<engine::Vector2>& points, bool closed, float width,
                       engine::Color color, Lists lists) {
  const std::size_t n = points.size();
  if (n < 2) return;
  // A closed outline has one more segment, which the modulo leads back to the first point.
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i)
    AddSegment(points[i], points[(i + 1) % n], width, color, lists);
}

}  // namespace glacium
