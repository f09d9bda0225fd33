#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace engine {

class AnimatorSubsystem;

/// Runs an `AnimatorController` on its object: keeps the parameter values, the current state of
/// each layer, fires transitions and poses the object from the states' clips. The animators phase
/// of the frame advances it by the frame's game time times `speed`. Without a controller it does
/// nothing. A parameter or state name the controller lacks gets one error line and is ignored.
class Animator : public Component {
 public:
  ~Animator() override;

  /// Replaces the controller; parameters take their defaults and layers their default states.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  /// The controller, or null.
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  /// Number of parameters of the controller (0 without one).
  int parameterCount() const;
  /// Number of layers of the controller (0 without one).
  int layerCount() const { return int(layers_.size()); }

  /// Sets a trigger; it stays set until a transition uses it or `ResetTrigger`.
  void SetTrigger(const std::string& name);
  /// Clears a trigger.
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  /// The bool's value; false for an unknown name.
  bool GetBool(const std::string& name);
  void SetInteger(const std::string& name, int value);
  /// The int's value; 0 for an unknown name.
  int GetInteger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  /// The float's value; 0 for an unknown name.
  float GetFloat(const std::string& name);

  /// Switches to `state` (a name or "Layer.State") at `normalizedTime`. With layer -1 the first
  /// layer that has the state.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0.0f);
  /// What `layer` is playing; empty info for a layer that does not exist.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// Weight of a layer; a layer of weight 0 runs its states but does not pose the object.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// True (the default) when disabling keeps parameters and states; false makes a disabled
  /// animator start afresh when enabled again: default values, default states, nothing entered.
  bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  /// Factor on the game time the animator advances by.
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  /// Moves every layer on by `deltaTime` seconds (times `speed`), fires transitions and poses
  /// the object. The animators phase calls it; the first call enters the current states.
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  using Behaviours = std::vector<std::unique_ptr<StateMachineBehaviour>>;
  struct LayerRun {
    int state = 0;
    double time = 0.0;  // seconds into the state, in clip time
    float weight = 1.0f;
    std::vector<Behaviours> behaviours;  // by state
  };

  AnimatorController::Value* Parameter(const std::string& name,
                                       AnimatorController::ParameterType type);
  void ReportOnce(const std::string& what);
  bool Holds(const AnimatorController::Transition& transition, int layer) const;
  void TryTransitions(int layer);
  void Fire(const AnimatorController::Transition& transition, int layer);
  void ChangeState(int layer, int state, double time);
  void Enter(int layer);
  void Exit(int layer);
  void Pose();
  float StateLength(int layer, int state) const;
  /// Puts the layers of a state with a time parameter at that parameter's time.
  void FollowTimeParameters();
  /// Default values and default states, as `SetController` leaves them.
  void Rewind();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<AnimatorController::Value> values_;
  std::vector<LayerRun> layers_;
  std::set<std::string> reported_;
  float speed_ = 1.0f;
  bool entered_ = false;
  bool keepStateOnDisable_ = true;
  AnimatorSubsystem* subsystem_ = nullptr;
};

}  // namespace engine
