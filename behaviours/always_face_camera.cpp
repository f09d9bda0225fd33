#include "behaviours/always_face_camera.h"

#include "engine/render/camera.h"

namespace glacium {

void AlwaysFaceCamera::Start() {
  if (engine::Camera* camera = engine::Camera::main()) mainCamera = &camera->gameObject();
  thisTransform = &transform();
}

void AlwaysFaceCamera::Update() {
  if (!mainCamera || !thisTransform) return;
  engine::Vector3 toCamera = mainCamera->transform().position() - thisTransform->position();
  if (toCamera == engine::Vector3{}) return;  // no way to point at it
  // Pictures lie in the view plane and turn only about the view axis, and the camera looks along
  // that axis: aiming the forward axis at it leaves only the roll, which an upright look-at takes
  // out.
  thisTransform->SetRotation(0.0f);
}

}  // namespace glacium
