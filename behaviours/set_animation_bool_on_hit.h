#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"

namespace glacium {

/// Sets its animator's bool `animationBoolName` to `stateOnHit` when a collider of the one layer
/// named by `hitFilter` enters its trigger. A filter of several layers matches none.
class SetAnimationBoolOnHit : public engine::Component {
 public:
  std::string animationBoolName;
  bool stateOnHit = false;
  /// A layer mask with exactly the bit of the layer that hits.
  int hitFilter = 0;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<engine::Animator> animator;
};

}  // namespace glacium
