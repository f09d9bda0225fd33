/*
 * Rolls an animator parameter anew on each entry to a state.
 */
#include "behaviours/anim_randomiser.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"

namespace glacium {

void AnimRandomiser::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                  int) {
  // With StateCount 3 this gives 0, 1 or 2.
  animator.SetInteger(IntParameterName, engine::Random::Decoration().Range(0, StateCount));
}

}  // namespace glacium
