#pragma once

#include "engine/anim/state_machine_behaviour.h"

namespace glacium {

/// On leaving its state, sets the bool "FinishedAnimation" and destroys the animator's object.
class FinishedAnimationCheck : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

}  // namespace glacium
