#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"

namespace glacium {

/// On a hazard: every collider that enters its trigger adds one to the game manager's kill count,
/// and a penguin also sets the trigger "HitPenguin" of this object's animator and of its own (the
/// one on its collider's object or the nearest above it).
class KillPenguin : public engine::Component {
 public:
  static constexpr const char* HIT_PENGUIN = "HitPenguin";

  /// Takes the animator of its own object.
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<engine::Animator> animator;
};

}  // namespace glacium
