#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace glacium {

/// Destroys its object once the animator's bool `boolName` equals `triggerOnState`, or at its
/// start when the object has no animator with parameters.
class DestroyOnAnimatorBool : public engine::Component {
 public:
  void Init(std::string boolName, bool triggerOnState);
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Animator> animator;
  std::string boolName;
  bool triggerOnState = false;
};

}  // namespace glacium
