#pragma once

namespace engine {

class Animator;
struct AnimatorStateInfo;

/// Game code attached to a state of an animator controller (by a type name registered with
/// `StateMachineBehaviourFactory`). Each animator gets its own instances. On a transition the old
/// state's `OnStateExit` runs before the new state's `OnStateEnter`.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  /// The animator has entered the state (its default states on its first update).
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                            int /*layer*/) {}
  /// The animator is leaving the state.
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                           int /*layer*/) {}
};

}  // namespace engine
