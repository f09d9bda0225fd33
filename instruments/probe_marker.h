#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace glacium {

/// The thickness probe in the picture: a thin upright needle through the ice at one x.
class ProbeMarker : public engine::Component {
 public:
  /// Receives the needle's mesh.
  engine::Ref<engine::MeshFilter> meshFilter;

  void Start() override;
  /// Draws the needle at `x` from `bottom` to `top`, in world units.
  void Place(float x, float bottom, float top);

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace glacium
