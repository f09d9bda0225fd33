/*
 * Sets the flag first and destroys second, so the bool is written before the animator's object is
 * handed to Destroy.
 */
#include "behaviours/finished_animation_check.h"

#include "engine/anim/animator.h"
#include "engine/core/destroy.h"

namespace glacium {

void FinishedAnimationCheck::OnStateExit(engine::Animator& animator,
                                         const engine::AnimatorStateInfo&, int) {
  animator.SetBool("FinishedAnimation", true);
  engine::Destroy(&animator.gameObject());
}

}  // namespace glacium
