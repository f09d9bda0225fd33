/*
 * Rolls one animation offset per object, at its start.
 */
#include "behaviours/animator_random_anim_start.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"

namespace glacium {

void AnimatorRandomAnimStart::Start() {
  // Without an animator, no number is drawn from the stream.
  if (auto* animator = GetComponent<engine::Animator>())
    animator->SetFloat("Offset", engine::Random::Decoration().Range(0.0f, 1.0f));
}

}  // namespace glacium
