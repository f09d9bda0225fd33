#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace glacium {

/// Keeps its object turned as the camera is: each frame it takes the target camera's rotation.
class RotateTowardsCamera : public engine::Component {
 public:
  /// The camera to follow; the main camera when left unset.
  engine::Ref<engine::Camera> target;

  void Start() override;
  void Update() override;
};

}  // namespace glacium
