/*
 * Fills an unset target once in Start; Update then copies its rotation, or does nothing without a
 * target.
 */
#include "behaviours/rotate_towards_camera.h"

namespace glacium {

void RotateTowardsCamera::Start() {
  if (!target) target = engine::Camera::main();
}

void RotateTowardsCamera::Update() {
  if (target) transform().SetRotation(target->transform().rotation());
}

}  // namespace glacium
