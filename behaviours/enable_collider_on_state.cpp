/*
 * Switches one collider on at state entry and off at state exit, looking it up afresh each time,
 * so nothing is remembered between the two calls.
 */
#include "behaviours/enable_collider_on_state.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"

namespace glacium {

namespace {

void EnableFirstCollider(engine::Animator& animator, bool enabled) {
  // Finding no collider is allowed: the state then plays without any change.
  if (auto* collider = animator.gameObject().GetComponentInChildren<engine::Collider2D>(true))
    collider->SetEnabled(enabled);
}

}  // namespace

void EnableColliderOnState::OnStateEnter(engine::Animator& animator,
                                         const engine::AnimatorStateInfo&, int) {
  EnableFirstCollider(animator, true);
}

void EnableColliderOnState::OnStateExit(engine::Animator& animator,
                                        const engine::AnimatorStateInfo&, int) {
  EnableFirstCollider(animator, false);
}

}  // namespace glacium
