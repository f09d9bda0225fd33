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
  // The setters copy into the mesh's own lists, which keep their capacity: a mesh refilled every
  // step from lists its owner keeps allocates nothing once both have grown to size.

  /// Replaces the vertices; indices, uvs and colours that no longer fit are dropped when drawn.
  void SetVertices(const std::vector<Vector3>& vertices);
  /// Replaces the texture coordinates, one per vertex.
  void SetUVs(const std::vector<Vector2>& uvs) { uvs_.assign(uvs.begin(), uvs.end()); }
  /// Replaces the vertex colours, one per vertex.
  void SetColors(const std::vector<Color>& colors) { colors_.assign(colors.begin(), colors.end()); }
  /// Replaces the indices and how they join the vertices.
  void SetIndices(const std::vector<int>& indices, Topology topology);

  /// The mesh data as set.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector2>& uv() const { return uvs_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<int>& indices() const { return indices_; }
  Topology topology() const { return topology_; }
  /// The local rectangle around every vertex.
  const Bounds& bounds() const { return bounds_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<int> indices_;
  Topology topology_ = Topology::TRIANGLES;
  Bounds bounds_;
};

}  // namespace engine
