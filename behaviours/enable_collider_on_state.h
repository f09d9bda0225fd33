#pragma once

#include "engine/anim/state_machine_behaviour.h"

namespace glacium {

/// Enables the first 2D collider on the animator's object or below it while its state plays.
class EnableColliderOnState : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

}  // namespace glacium
