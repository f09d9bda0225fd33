#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

/// Holds the mesh its object's `MeshRenderer` draws; several objects may share one mesh.
class MeshFilter : public Component {
 public:
  /// The shared mesh, or null.
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  /// Shows another mesh.
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
