/*
 * Holds a mesh's vertices and indices and renews the xy bounds whenever the vertices are replaced,
 * by scanning them or by taking the caller's.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  bounds_ = {};
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  UpdateBounds();
}

// The caller receives the former vertices, so two buffers can take turns without copying.
void Mesh::SwapVertices(std::vector<Vector3>& vertices) {
  vertices_.swap(vertices);
  UpdateBounds();
}

// Nothing is scanned, so the given bounds must enclose the new vertices; an empty mesh ignores
// them.
void Mesh::SwapVertices(std::vector<Vector3>& vertices, const Bounds& bounds) {
  vertices_.swap(vertices);
  bounds_ = vertices_.empty() ? Bounds{} : bounds;
}

void Mesh::UpdateBounds() {
  bounds_ = {};
  if (vertices_.empty()) return;
  // Gathered in a local: stores into the member could alias the vertices and slow the loop.
  Bounds bounds{vertices_.front().xy(), vertices_.front().xy()};
  for (const Vector3& v : vertices_) bounds.Encapsulate(v.xy());
  bounds_ = bounds;
}

void Mesh::SetIndices(std::vector<int> indices, Topology topology) {
  indices_ = std::move(indices);
  topology_ = topology;
}

void Mesh::SwapIndices(std::vector<int>& indices, Topology topology) {
  indices_.swap(indices);
  topology_ = topology;
}

}  // namespace engine
