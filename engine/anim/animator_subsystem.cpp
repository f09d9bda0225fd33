#include "engine/anim/animator_subsystem.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace engine {

void AnimatorSubsystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

void AnimatorSubsystem::Remove(Animator& animator) {
  std::erase(animators_, &animator);
}

void AnimatorSubsystem::AfterLateUpdate() {
  // State behaviours may disable or destroy animators, so walk a copy of weak handles.
  std::vector<Ref<Animator>> current(animators_.begin(), animators_.end());
  float deltaTime = Time::deltaTime();
  for (const Ref<Animator>& animator : current)
    if (animator && animator->isActiveAndEnabled()) animator->Advance(deltaTime);
}

}  // namespace engine
