/*
 * Steps a controller's layers through their states and poses the object from the resulting clips.
 * The controller is shared and read-only; the changing part lives here, as parameter values
 * indexed like its parameters and one run record per layer. Each advance enters the starting
 * states if that is still due, moves time and tries transitions layer by layer, then applies time
 * parameters and finally poses. Enabling registers with the subsystem that drives the advances,
 * and disabling or destruction unregisters. Behaviours are called back on entering and leaving a
 * state and may change the animator from there.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/animator_subsystem.h"
#include "engine/anim/state_machine_behaviour_factory.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;

// Float time adds up frame by frame; a transition at exit time 1 must not miss by a rounding.
constexpr double TIME_SLACK = 1e-5;

const char* TypeName(Type type) {
  switch (type) {
    case Type::TRIGGER:
      return "trigger";
    case Type::BOOL:
      return "bool";
    case Type::INT:
      return "int";
    case Type::FLOAT:
      return "float";
  }
  return "";
}

}  // namespace

Animator::~Animator() {
  if (subsystem_) subsystem_->Remove(*this);
}

// Entering is put off to the first advance, so no behaviour is called from here and Play can still
// pick another starting state.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  layers_.clear();
  entered_ = false;
  if (!controller_) return;
  for (const auto& parameter : controller_->parameters()) values_.push_back(parameter.defaultValue);
  for (const auto& layer : controller_->layers()) {
    LayerRun run;
    run.state = layer.defaultState;
    run.weight = layer.weight;
    for (const auto& state : layer.states) {
      // Each state gets a list, even an empty one, so that the list can be found by state index. A
      // type the factory returns null for is skipped.
      Behaviours& made = run.behaviours.emplace_back();
      for (const auto& entry : state.behaviours)
        if (auto behaviour = StateMachineBehaviourFactory::Create(entry.type, entry.fields))
          made.push_back(std::move(behaviour));
    }
    layers_.push_back(std::move(run));
  }
}

int Animator::parameterCount() const {
  return controller_ ? int(controller_->parameters().size()) : 0;
}

void Animator::ReportOnce(const std::string& what) {
  if (reported_.insert(what).second)
    Log::Error("Animator on '{0}': {1}; ignored", gameObject().name(), what);
}

// A parameter of another type counts as missing, so reading a float as an int is reported and
// yields 0. The pointer goes into values_ and must not be kept across SetController.
AnimatorController::Value* Animator::Parameter(const std::string& name, Type type) {
  int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index >= 0 && controller_->parameters()[index].type == type) return &values_[index];
  ReportOnce(fmt::format("no {0} parameter '{1}'", TypeName(type), name));
  return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
  if (auto* value = Parameter(name, Type::TRIGGER)) value->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (auto* value = Parameter(name, Type::TRIGGER)) value->b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (auto* parameter = Parameter(name, Type::BOOL)) parameter->b = value;
}

bool Animator::GetBool(const std::string& name) {
  auto* parameter = Parameter(name, Type::BOOL);
  return parameter && parameter->b;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (auto* parameter = Parameter(name, Type::INT)) parameter->i = value;
}

int Animator::GetInteger(const std::string& name) {
  auto* parameter = Parameter(name, Type::INT);
  return parameter ? parameter->i : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (auto* parameter = Parameter(name, Type::FLOAT)) parameter->f = value;
}

float Animator::GetFloat(const std::string& name) {
  auto* parameter = Parameter(name, Type::FLOAT);
  return parameter ? parameter->f : 0.0f;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  // A layer beyond the last, or no controller at all, leaves the range empty: the loop with its
  // controller access is skipped and the miss is reported.
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? layerCount() - 1 : std::min(layer, layerCount() - 1);
  for (int l = first; l <= last; ++l) {
    int index = controller_->FindState(l, state);
    if (index < 0) continue;
    // Normalized time is a fraction of the state's length: 0.5 in a 2 s clip starts at 1 s.
    double time = double(normalizedTime) * StateLength(l, index);
    if (entered_)
      ChangeState(l, index, time);
    else  // not begun yet: the first advance enters whatever is current then
      layers_[l].state = index, layers_[l].time = time;
    return;
  }
  ReportOnce(layer < 0 ? fmt::format("no state '{0}'", state)
                       : fmt::format("no state '{0}' in layer {1}", state, layer));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerRun& run = layers_[layer];
  const auto& data = controller_->layers()[layer];
  const auto& state = data.states[run.state];
  AnimatorStateInfo info;
  info.name = state.name;
  info.fullPath = data.name + "." + state.name;
  info.length = StateLength(layer, run.state);
  // Not wrapped for loops: 3 s into a 2 s clip reads 1.5, so the whole part counts finished
  // passes.
  info.normalizedTime = float(run.time / info.length);
  info.speed = state.speed;
  info.loop = state.clip && state.clip->loop();
  return info;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layerCount()) layers_[layer].weight = weight;
}

// A state without a clip counts as 1 s long, which keeps the divisions by length valid and makes
// its exit time a number of seconds.
float Animator::StateLength(int layer, int state) const {
  const auto* clip = controller_->layers()[layer].states[state].clip;
  return clip ? clip->length() : 1.0f;
}

void Animator::Advance(float deltaTime) {
  if (!controller_) return;
  if (!entered_) {
    // Set before entering, so a Play called by an enter behaviour goes through a real state change
    // instead of just replacing the start.
    entered_ = true;
    for (int l = 0; l < layerCount(); ++l) Enter(l);
  }
  for (int l = 0; l < layerCount(); ++l) {
    const auto& state = controller_->layers()[l].states[layers_[l].state];
    layers_[l].time += double(deltaTime) * speed_ * state.speed;
    // At most one transition is tried to completion per layer and advance; a chain of states takes
    // one advance for each step.
    TryTransitions(l);
  }
  // Comes after the transitions and before the pose, so a state entered in this advance already
  // shows its parameter's time rather than the time that ran up.
  FollowTimeParameters();
  Pose();
}

void Animator::FollowTimeParameters() {
  for (int l = 0; l < layerCount(); ++l) {
    int parameter = controller_->layers()[l].states[layers_[l].state].timeParameter;
    if (parameter < 0) continue;
    float normalized = std::clamp(values_[parameter].f, 0.0f, 1.0f);
    layers_[l].time = double(normalized) * StateLength(l, layers_[l].state);
  }
}

// The exit time and all conditions must hold together; a transition with neither holds at once.
// Since state time is not wrapped, an exit time of 1 on a loop stays satisfied after the first
// pass.
bool Animator::Holds(const AnimatorController::Transition& transition, int layer) const {
  const LayerRun& run = layers_[layer];
  if (transition.hasExitTime) {
    double normalized = run.time / StateLength(layer, run.state);
    // With the slack of 0.00001, a normalized time of 0.999995 already satisfies an exit time of
    // 1.
    if (normalized + TIME_SLACK < transition.exitTime) return false;
  }
  for (const auto& condition : transition.conditions) {
    const auto& value = values_[condition.parameter];
    // Ints are compared as floats because the threshold serves both types. Bools and triggers are
    // both read from b.
    bool isInt = controller_->parameters()[condition.parameter].type == Type::INT;
    float number = isInt ? float(value.i) : value.f;
    bool holds = false;
    switch (condition.mode) {
      case Mode::IF:
        holds = value.b;
        break;
      case Mode::IF_NOT:
        holds = !value.b;
        break;
      case Mode::GREATER:
        holds = number > condition.threshold;
        break;
      case Mode::LESS:
        holds = number < condition.threshold;
        break;
      case Mode::EQUALS:
        holds = number == condition.threshold;
        break;
      case Mode::NOT_EQUAL:
        holds = number != condition.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Any-state transitions take precedence over the state's own, and within each list the first that
// holds wins, so their order in the controller matters.
void Animator::TryTransitions(int layer) {
  const auto& data = controller_->layers()[layer];
  const LayerRun& run = layers_[layer];
  for (const auto& transition : data.anyStateTransitions) {
    bool allowed = transition.to != run.state || transition.canTransitionToSelf;
    if (allowed && Holds(transition, layer)) {
      Fire(transition, layer);
      return;
    }
  }
  for (const auto& transition : data.states[run.state].transitions) {
    if (Holds(transition, layer)) {
      Fire(transition, layer);
      return;
    }
  }
}

void Animator::Fire(const AnimatorController::Transition& transition, int layer) {
  // Triggers are cleared before the change, so one set again by an exit or enter behaviour
  // survives. Values are shared by the layers, so a lower layer can use up a trigger before a
  // higher one sees it.
  for (const auto& condition : transition.conditions)
    if (controller_->parameters()[condition.parameter].type == Type::TRIGGER)
      values_[condition.parameter].b = false;
  ChangeState(layer, transition.to, 0.0);
}

// Changing to the current state is a full restart, with exit, new time and enter. State and time
// are stored before Enter, because the info passed to the behaviours is built from them.
void Animator::ChangeState(int layer, int state, double time) {
  Exit(layer);
  // An exit behaviour may have replaced the controller; then there is nothing left to enter.
  if (layer >= layerCount()) return;
  layers_[layer].state = state;
  layers_[layer].time = time;
  Enter(layer);
}

void Animator::Enter(int layer) {
  AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
  auto& behaviours = layers_[layer].behaviours[layers_[layer].state];
  for (auto& behaviour : behaviours) behaviour->OnStateEnter(*this, info, layer);
}

void Animator::Exit(int layer) {
  AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
  auto& behaviours = layers_[layer].behaviours[layers_[layer].state];
  // These calls still see the old state as current, with the time it had reached.
  for (auto& behaviour : behaviours) behaviour->OnStateExit(*this, info, layer);
}

void Animator::Pose() {
  auto* renderer = GetComponent<SpriteRenderer>();
  for (int l = 0; l < layerCount(); ++l) {
    const LayerRun& run = layers_[l];
    const auto* clip = controller_->layers()[l].states[run.state].clip;
    // The weight works as a switch, not a blend: 0.5 poses just like 1. Layers are applied in
    // order, so where two set the same property the later one shows.
    if (!clip || run.weight <= 0.0f) continue;
    // A loop is a wobble, a bob or a pulse; held still it keeps its first pose. Clips that
    // play once (a collection, a fall) still play: they show what happened.
    bool still = clip->loop() && Application::reduceMotion();
    clip->Sample(still ? 0.0f : float(run.time), transform(), renderer);
  }
}

// Without a running engine or its subsystem the animator stays unregistered, and Advance has to be
// called directly.
void Animator::OnEnable() {
  Engine* engine = Engine::Current();
  subsystem_ = engine ? engine->GetSubsystem<AnimatorSubsystem>() : nullptr;
  if (subsystem_) subsystem_->Add(*this);
}

void Animator::OnDisable() {
  if (subsystem_) subsystem_->Remove(*this);
  // Cleared so that the destructor does not unregister a second time.
  subsystem_ = nullptr;
  if (!keepStateOnDisable_) Rewind();
}

// Calls no exit behaviours, and layer weights set at run time stay. Dropping entered_ makes the
// next advance enter the default states again.
void Animator::Rewind() {
  if (!controller_) return;
  const auto& parameters = controller_->parameters();
  for (std::size_t i = 0; i < parameters.size(); ++i) values_[i] = parameters[i].defaultValue;
  for (int l = 0; l < layerCount(); ++l) {
    layers_[l].state = controller_->layers()[l].defaultState;
    layers_[l].time = 0.0;
  }
  entered_ = false;
}

}  // namespace engine
