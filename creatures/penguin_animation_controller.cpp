/*
 * Turns a penguin's movement into animator parameters and reports when its fall clip has played,
 * which Penguin waits for before it swims.
 */
#include "creatures/penguin_animation_controller.h"

#include <algorithm>

#include "engine/core/time.h"

namespace glacium {

void PenguinAnimationController::Awake() {
  anim = GetComponent<engine::Animator>();
}

void PenguinAnimationController::SetVerticalMovement(float movement) {
  float t = 3.0f * engine::Time::deltaTime();
  if (verticalMovement < movement) t = 1.0f - t;
  // The factor is the share of the gap that remains. At a frame time of 0.02, rising from 0 to 1
  // gives 0.06, and falling from 1 to 0 also gives 0.06. The clamp prevents overshoot on long
  // frames.
  verticalMovement = movement + (verticalMovement - movement) * std::clamp(t, 0.0f, 1.0f);
  if (anim) anim->SetFloat(VERTICAL_MOVEMENT, verticalMovement);
}

void PenguinAnimationController::SetOnGround(bool isOnGround) {
  if (anim && anim->GetBool(ON_GROUND) != isOnGround) anim->SetBool(ON_GROUND, isOnGround);
}

bool PenguinAnimationController::FallShown() const {
  // Without an animator no clip would ever finish, so true keeps the swimmer from waiting forever.
  if (!anim) return true;
  const engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
  return state.IsName(FALLING_STATE) && state.normalizedTime >= 1.0f;
}

void PenguinAnimationController::SetSwimming(bool isSwimming) {
  if (anim && anim->GetBool(SWIMMING) != isSwimming) anim->SetBool(SWIMMING, isSwimming);
}

}  // namespace glacium
