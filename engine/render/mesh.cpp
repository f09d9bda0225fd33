#include "engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  bounds_ = {};
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
  vertices_.assign(vertices.begin(), vertices.end());
  bounds_ = {};
  if (vertices_.empty()) return;
  bounds_ = {vertices_.front().xy(), vertices_.front().xy()};
  for (const Vector3& v : vertices_) bounds_.Encapsulate(v.xy());
}

void Mesh::SetIndices(const std::vector<int>& indices, Topology topology) {
  indices_.assign(indices.begin(), indices.end());
  topology_ = topology;
}

}  // namespace engine
