#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/render/bounds.h"

namespace engine {

/// Vertices in an object's local space with indices that join them as triangles, lines, a line
/// strip or points; optional texture coordinates (0..1, v up) and vertex colours, one per vertex.
class Mesh {
 public:
  /// How indices join vertices: three per triangle, two per line, a chain, one per point.
  enum class Topology { TRIANGLES, LINES, LINE_STRIP, POINTS };

  /// Removes vertices, indices, uvs and colours.
  void Clear();
  /// Replaces the vertices; indices, uvs and colours that no longer fit are dropped when drawn.
  void SetVertices(std::vector<Vector3> vertices);
  /// Replaces the texture coordinates, one per vertex.
  void SetUVs(std::vector<Vector2> uvs) { uvs_ = std::move(uvs); }
  /// Replaces the vertex colours, one per vertex.
  void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
  /// Replaces the indices and how they join the vertices.
  void SetIndices(std::vector<int> indices, Topology topology);

  // The swaps serve an owner that refills a mesh every step: they take the caller's list and hand
  // back the previous one, contents and capacity, so refilling copies nothing and, once both
  // lists have grown to size, allocates nothing.

  /// Exchanges the vertices with `vertices` and recomputes the bounds.
  void SwapVertices(std::vector<Vector3>& vertices);
  /// Exchanges the vertices with `vertices` whose bounds the caller already knows, which spares
  /// a pass over every vertex.
  void SwapVertices(std::vector<Vector3>& vertices, const Bounds& bounds);
  /// Exchanges the texture coordinates with `uvs`.
  void SwapUVs(std::vector<Vector2>& uvs) { uvs_.swap(uvs); }
  /// Exchanges the indices with `indices` and sets how they join the vertices.
  void SwapIndices(std::vector<int>& indices, Topology topology);

  /// The mesh data as set.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector2>& uv() const { return uvs_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<int>& indices() const { return indices_; }
  Topology topology() const { return topology_; }
  /// The local rectangle around every vertex.
  const Bounds& bounds() const { return bounds_; }

 private:
  void UpdateBounds();

  std::vector<Vector3> vertices_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<int> indices_;
  Topology topology_ = Topology::TRIANGLES;
  Bounds bounds_;
};

}  // namespace engine
