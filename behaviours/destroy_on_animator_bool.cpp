/*
 * Start looks up the animator once and Update compares its bool every frame, destroying the object
 * on a match. Init must come before the first Update, which uses the name and value it stores.
 */
#include "behaviours/destroy_on_animator_bool.h"

#include <utility>

#include "engine/core/destroy.h"

namespace glacium {

void DestroyOnAnimatorBool::Init(std::string boolName_, bool triggerOnState_) {
  boolName = std::move(boolName_);
  triggerOnState = triggerOnState_;
}

void DestroyOnAnimatorBool::Start() {
  animator = GetComponent<engine::Animator>();
  if (!animator || animator->parameterCount() == 0) engine::Destroy(&gameObject());
}

void DestroyOnAnimatorBool::Update() {
  if (animator && animator->GetBool(boolName) == triggerOnState) engine::Destroy(&gameObject());
}

}  // namespace glacium
