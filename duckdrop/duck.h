#pragma once

#include <cstdint>
#include <memory>

#include "duckdrop/ice_dip.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/platform/bezier_spline.h"

namespace glacium {

/// What a duck is doing.
enum class DuckState : std::int32_t {
  IDLE = 0,
  WALKING = 1,
  SWIMMING = 2,
  FALLING = 3,
  DISPOSING = 4
};

/// A duck of the Zaza Vira mini-game. It walks the path in 10 seconds whatever its length, swims
/// in a filling pond it walks into, falls down the moulin of a pond that drains (or is empty with
/// its moulin open), walks on over a frozen one, and is finished at the end of the path or of
/// the shaft, where it waits for the director to send it out again. It stands still while the
/// mini-game is paused.
class Duck : public engine::Component {
 public:
  /// Path progress per second while walking: the whole path in 10 seconds.
  static constexpr float WALK_RATE = 0.1f;
  /// Samples per spline segment when finding the path point nearest to the duck.
  static constexpr int NEAREST_ACCURACY = 100;
  /// The ground ray starts this far above the point and is this long.
  static constexpr float RAY_RISE = 10.0f;
  static constexpr float RAY_LENGTH = 100.0f;
  /// Physics layer of the ground ducks stand on.
  static constexpr const char* GROUND_LAYER = "Environment";

  /// Receives "Idle", "Walking", "Swimming", "Falling", "Disposing" and "HitGoal"; optional.
  engine::Ref<engine::Animator> animationController;
  DuckState currentState = DuckState::IDLE;
  /// The pond whose area the duck is in or fell into; may be absent.
  engine::Ref<IceDip> linkedIceDip;
  /// The walking path, given by `Init`.
  std::shared_ptr<const engine::BezierSpline> pathSpline;
  /// 0 start, 1 end of the spline followed now: the path while walking, the shaft while falling.
  float normalisedSplinePoint = 0.0f;

  DuckState CurrentState() const { return currentState; }

  /// Takes the path and stands at its start.
  void Init(std::shared_ptr<const engine::BezierSpline> path);
  /// Leaving actions of the current state, entering actions of the new one (its trigger fires
  /// again when it is the same), then stores it.
  void ChangeState(DuckState newState);
  /// One frame of movement in the matching state.
  void Walk();
  void Swim();
  void Fall();
  /// `position` put on the "Environment" ground below it; unchanged when the ray finds none (or
  /// hits exactly the origin).
  static engine::Vector3 GetAdjustedPosition(engine::Vector3 position);
  /// A walking duck over this pond falls: it drains, or it is empty with its moulin open.
  static bool ShouldDuckFall(const IceDip& pond);
  /// Has no effect.
  void Dispose() {}
  /// The state's name as its trigger spells it.
  static const char* TriggerName(DuckState state);
  /// The engine's vector equality: closer than 1e-5.
  static bool SamePoint(engine::Vector3 a, engine::Vector3 b);

  void Update() override;
  /// Links the pond whose area it enters; cheers on entering a goal.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// A walking duck forgets the pond whose area it leaves.
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  /// The pond on the area's object or one of its ancestors, or null.
  static IceDip* PondOf(engine::Collider2D& area);
  void StepWalking();
  void StepSwimming();
  void PlaceAtPathStart();
};

}  // namespace glacium
