/*
 * Looks up the state playing on the chosen layer and replays it by its full path; without an
 * animator or a path it does nothing.
 */
#include "behaviours/random_start_time.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"

namespace glacium {

void RandomStartTime::Start() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(_layerIndex);
  if (state.fullPath.empty()) return;
  animator->Play(state.fullPath, -1, engine::Random::Range(0.0f, 1.0f));
}

}  // namespace glacium
