#pragma once

#include <string>

#include "engine/anim/state_machine_behaviour.h"

namespace glacium {

/// Plays `clip` on the nearest sound source of the animator's object or its ancestors when its
/// state is entered: once over whatever plays, or, with `loop`, as that source's clip until the
/// state is left. Fields in a controller: {"clip": "audio/quack.wav", "loop": false}.
class PlaySoundOnState : public engine::StateMachineBehaviour {
 public:
  std::string clip;
  bool loop = false;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

}  // namespace glacium
