/*
 * Looks up the animator in Start and sets its bool when a trigger entry passes the filter.
 */
#include "behaviours/set_animation_bool_on_hit.h"

namespace glacium {

void SetAnimationBoolOnHit::Start() {
  animator = GetComponent<engine::Animator>();
}

void SetAnimationBoolOnHit::OnTriggerEnter2D(engine::Collider2D& other) {
  // A collider on layer 3 gives 8, so a filter of 8 passes and 12 does not.
  if (hitFilter != 1 << other.gameObject().layer()) return;
  if (animator) animator->SetBool(animationBoolName, stateOnHit);
}

}  // namespace glacium
