#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace glacium {

/// Whether a goal is hidden, shown and waiting, or counting down after its first duck.
enum class GoalState : std::int32_t { INACTIVE = 0, ACTIVE = 1, COUNTDOWN = 2 };

/// A scoring target of the Zaza Vira mini-game: a trigger area shown one at a time. The first
/// duck through a shown goal starts a countdown of `activeTime` seconds in which every duck
/// counts; then the goal hides itself and the director takes its points. Every goal registers
/// itself in `AllGoals` when first enabled (and hides its object) and leaves it when destroyed.
class Goal : public engine::Component {
 public:
  /// The sprite's tint while the goal is shown.
  static constexpr engine::Color SHOWN_TINT{1.0f, 1.0f, 1.0f, 1.0f};
  /// The sprite's tint while the goal is hidden.
  static constexpr engine::Color HIDDEN_TINT{0.5f, 0.5f, 0.5f, 1.0f};

  /// Receives "Inactive", "Active", "Countdown" and "Ended"; optional.
  engine::Ref<engine::Animator> animationController;
  /// Tinted white while shown, grey while hidden; optional.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  GoalState currentState = GoalState::INACTIVE;
  /// Length of the countdown the first counted duck starts.
  float activeTime = 5.0f;
  /// Points per counted duck.
  std::int32_t pointValue = 5;
  /// Seconds spent in the countdown; 0 while inactive.
  float timer = 0.0f;
  /// Ducks counted since the stored score was last taken.
  std::int32_t hitDuckCounter = 0;

  /// Every goal in existence, in registration order.
  static const std::vector<Goal*>& AllGoals();
  /// True while shown (`ACTIVE` or `COUNTDOWN`).
  bool IsActive() const { return isActive; }
  void SetIsActive(bool value) { isActive = value; }
  GoalState CurrentState() const { return currentState; }

  /// Runs the change's actions; a change to the current state does nothing.
  void ChangeState(GoalState newState);
  /// `pointValue` × the ducks counted, which it empties.
  std::int32_t TakeStoredScore();
  /// Hides the goal.
  void ResetGoal() { ChangeState(GoalState::INACTIVE); }
  /// Shows a goal picked at random among the registered ones other than `ignoreGoal` (any when
  /// null) and returns it; null, with an error line, when there is none to pick.
  static Goal* StartRandomGoal(const Goal* ignoreGoal);
  /// Hides every registered goal, in registry order; their counters are kept.
  static void EndGoals();

  /// Registers the goal and hides its object the first time.
  void OnEnable() override;
  void OnDestroy() override;
  /// Counts down; after `activeTime` seconds (strictly more) the goal hides.
  void Update() override;
  /// A duck entering counts and starts (or continues) the countdown.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  static std::vector<Goal*>& Registry();
  void SetTrigger(const char* name);

  bool isActive = false;
  bool registered = false;
};

}  // namespace glacium
