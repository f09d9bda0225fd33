#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace glacium {

/// Keeps a flat picture turned to the main camera: each frame its forward axis points at the
/// camera, which in the side view leaves it standing upright (no roll), whatever its parents do.
class AlwaysFaceCamera : public engine::Component {
 public:
  /// The main camera's object, taken when started; nothing is turned without one.
  engine::Ref<engine::GameObject> mainCamera;
  /// Its own transform, taken when started.
  engine::Transform* thisTransform = nullptr;

  void Start() override;
  void Update() override;
};

}  // namespace glacium
