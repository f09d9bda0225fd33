#pragma once

#include "engine/anim/state_machine_behaviour.h"

namespace glacium {

/// Destroys the animator's object on leaving its state.
class DestroyOnExit : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

}  // namespace glacium
