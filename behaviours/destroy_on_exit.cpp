/*
 * Leaving the state hands the animator's whole game object, not just the animator, to the engine's
 * destroy call.
 */
#include "behaviours/destroy_on_exit.h"

#include "engine/anim/animator.h"
#include "engine/core/destroy.h"

namespace glacium {

void DestroyOnExit::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  engine::Destroy(&animator.gameObject());
}

}  // namespace glacium
