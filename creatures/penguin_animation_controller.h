#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace glacium {

/// Feeds a penguin's animation state machine: whether it stands on ice, and a smoothed climb
/// (positive) or descent (negative). Without an animator on its object it does nothing.
class PenguinAnimationController : public engine::Component {
 public:
  static inline const std::string ON_GROUND = "OnGround";
  static inline const std::string VERTICAL_MOVEMENT = "VerticalMovement";
  static inline const std::string SWIMMING = "Swimming";
  static inline const std::string FALLING_STATE = "Falling";

  /// Takes the animator of its own object.
  void Awake() override;

  /// Moves the smoothed value towards `movement` and writes it to "VerticalMovement": a rising
  /// value closes the fraction 3 x frame time of the gap per call, a falling one drops almost at
  /// once.
  void SetVerticalMovement(float movement);
  /// Writes "OnGround" only when it differs from the animator's value.
  void SetOnGround(bool isOnGround);
  /// Writes "Swimming" only when it differs from the animator's value.
  void SetSwimming(bool isSwimming);

  /// True once the animator's "Falling" state has played its clip through, or with no animator.
  bool FallShown() const;
  /// The value last written to "VerticalMovement".
  float VerticalMovement() const { return verticalMovement; }

 private:
  engine::Ref<engine::Animator> anim;
  float verticalMovement = 0.0f;
};

}  // namespace glacium
