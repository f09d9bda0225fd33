#pragma once

#include <string>

#include "engine/anim/state_machine_behaviour.h"

namespace glacium {

/// Sets the integer parameter `IntParameterName` to a random n, 0 <= n < `StateCount`, on
/// entering its state, so the transitions can pick one of `StateCount` variants. The number comes
/// from the decoration stream: the variants differ in looks only.
class AnimRandomiser : public engine::StateMachineBehaviour {
 public:
  std::string IntParameterName;
  int StateCount = 1;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

}  // namespace glacium
