/*
 * Builds an immutable animator controller from JSON text. `Load` finds and caches files by path
 * and hands their text to `Parse`, which reads parameters, clips and layers in that order, because
 * later parts refer to earlier ones. Names are resolved to indices and clip pointers while
 * reading, so an unknown name is refused here and not met during play. The first fault raised
 * through `Fail` or `AnimJson` abandons the half-built controller, and `Parse` reports it and
 * returns null.
 */
#include "engine/anim/animator_controller.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/anim/anim_json.h"
#include "engine/core/bounded_file.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"

namespace engine {

namespace {

// Faults found while reading travel as exceptions inside this file only; Parse turns them into
// the one error line.
[[noreturn]] void Fail(const std::string& problem) {
  throw std::runtime_error(problem);
}

AnimatorController::ParameterType ParameterTypeOf(const std::string& name) {
  static const std::map<std::string, AnimatorController::ParameterType> types = {
      {"trigger", AnimatorController::ParameterType::TRIGGER},
      {"bool", AnimatorController::ParameterType::BOOL},
      {"int", AnimatorController::ParameterType::INT},
      {"float", AnimatorController::ParameterType::FLOAT}};
  auto found = types.find(name);
  if (found == types.end()) Fail("unknown parameter type '" + name + "'");
  return found->second;
}

AnimatorController::ConditionMode ConditionModeOf(const std::string& name) {
  using Mode = AnimatorController::ConditionMode;
  static const std::map<std::string, Mode> modes = {
      {"if", Mode::IF},     {"ifNot", Mode::IF_NOT},  {"greater", Mode::GREATER},
      {"less", Mode::LESS}, {"equals", Mode::EQUALS}, {"notEqual", Mode::NOT_EQUAL}};
  auto found = modes.find(name);
  if (found == modes.end()) Fail("unknown condition mode '" + name + "'");
  return found->second;
}

// Triggers can only be tested for being set, bools for either value, and numbers only by
// comparison. The final return is for a value outside the enum.
bool ModeFits(AnimatorController::ParameterType type, AnimatorController::ConditionMode mode) {
  using Type = AnimatorController::ParameterType;
  using Mode = AnimatorController::ConditionMode;
  switch (type) {
    case Type::TRIGGER:
      return mode == Mode::IF;
    case Type::BOOL:
      return mode == Mode::IF || mode == Mode::IF_NOT;
    case Type::INT:
    case Type::FLOAT:
      return mode != Mode::IF && mode != Mode::IF_NOT;
  }
  return false;
}

}  // namespace

// Failures are cached as null as well, so a broken file is reported once and a later change to it
// is not seen in the same run. The cache also keeps each loaded controller alive.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  const BoundedFile::Resolved file = AssetFolder::Resolve(path);
  BoundedFile::Contents text;
  if (file.problem.empty()) text = BoundedFile::Read(file.path, BoundedFile::MAX_CONTENT_BYTES);
  // Also true when the path did not resolve, as nothing was read then; the message below picks
  // whichever step failed.
  if (!text.bytes) {
    Log::Error("Animator controller {0}: {1}", path,
               file.problem.empty() ? text.problem : file.problem);
    return cache[path] = nullptr;
  }
  return cache[path] = Parse(*text.bytes, file.path);
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text,
                                                                    const std::string& source,
                                                                    std::string* error) {
  // Sends the fault to the caller's `error` when one was passed and to the log otherwise, never to
  // both.
  auto refuse = [&](const std::string& problem) -> std::shared_ptr<const AnimatorController> {
    if (error)
      *error = source + ": $: " + problem;
    else
      Log::Error("Animator controller {0}: {1}", source, problem);
    return nullptr;
  };
  auto controller = std::make_shared<AnimatorController>();
  std::string problem;
  std::optional<nlohmann::json> data = JsonText::Parse<nlohmann::json>(text, problem);
  if (!data) return refuse("not JSON: " + problem);
  try {
    AnimJson::OnlyKeys(*data, "the file", {"parameters", "clips", "layers"});
    // This order matters: clips and parameters must be in place before `ReadLayer`, whose states
    // and conditions look them up by name.
    controller->ReadParameters(*data);
    controller->ReadClips(*data);
    for (const auto& layer : AnimJson::List(*data, "layers")) controller->ReadLayer(layer);
    if (controller->layers_.empty()) Fail("no layers");
  } catch (const std::exception& e) {
    return refuse(e.what());
  }
  return controller;
}

// Conditions and states store the index returned here, so `parameters_` must keep its order once
// layers have been read.
int AnimatorController::FindParameter(const std::string& name) const {
  for (int i = 0; i < int(parameters_.size()); ++i)
    if (parameters_[i].name == name) return i;
  return -1;
}

// Accepts the bare name or the qualified one: state "Idle" in layer "Base" answers to "Idle" and
// "Base.Idle". The first match wins. A layer index out of range throws from `at` instead of
// returning -1.
int AnimatorController::FindState(int layer, const std::string& name) const {
  const Layer& l = layers_.at(layer);
  for (int i = 0; i < int(l.states.size()); ++i)
    if (l.states[i].name == name || l.name + "." + l.states[i].name == name) return i;
  return -1;
}

void AnimatorController::ReadParameters(const nlohmann::json& data) {
  for (const auto& entry : AnimJson::List(data, "parameters")) {
    AnimJson::OnlyKeys(entry, "a parameter", {"name", "type", "default"});
    Parameter parameter;
    parameter.name = AnimJson::RequiredText(entry, "name");
    // Lookup returns the first match, so a second parameter of the same name could never be
    // reached.
    if (FindParameter(parameter.name) >= 0) Fail("parameter '" + parameter.name + "' twice");
    parameter.type = ParameterTypeOf(AnimJson::RequiredText(entry, "type"));
    switch (parameter.type) {
      // A trigger's "default" key is accepted but not read.
      case ParameterType::TRIGGER:
        break;
      case ParameterType::BOOL:
        parameter.defaultValue.b = AnimJson::Bool(entry, "default", false);
        break;
      case ParameterType::INT:
        parameter.defaultValue.i = AnimJson::Int(entry, "default", 0);
        break;
      case ParameterType::FLOAT:
        parameter.defaultValue.f = AnimJson::Float(entry, "default", 0.0f);
        break;
    }
    parameters_.push_back(std::move(parameter));
  }
}

void AnimatorController::ReadClips(const nlohmann::json& data) {
  for (const auto& [name, entry] : AnimJson::Object(data, "clips").items()) {
    std::string error;
    auto clip = AnimationClip::FromJson(entry, &error);
    if (!clip) Fail("clip '" + name + "': " + error);
    // States keep raw pointers to these clips. Each clip is a heap object of its own, so growth of
    // `clips_` does not move it, and it must live as long as the states do.
    clips_.emplace_back(name, std::move(clip));
  }
}

void AnimatorController::ReadLayer(const nlohmann::json& data) {
  AnimJson::OnlyKeys(data, "a layer", {"name", "weight", "defaultState", "states", "transitions"});
  Layer layer;
  // The size is taken before this layer is added, so an unnamed first layer becomes "Layer 0".
  layer.name = AnimJson::Text(data, "name", "Layer " + std::to_string(layers_.size()));
  layer.weight = AnimJson::Float(data, "weight", 1.0f);
  for (const auto& state : AnimJson::List(data, "states")) layer.states.push_back(ReadState(state));
  if (layer.states.empty()) Fail("layer '" + layer.name + "' has no states");
  // The layer is added before its default state and transitions are read because `FindState` looks
  // it up by index in `layers_`. The reference taken next stays valid, as no other layer is added
  // during this call.
  layers_.push_back(std::move(layer));
  Layer& added = layers_.back();
  int index = int(layers_.size()) - 1;
  if (AnimJson::Has(data, "defaultState")) {
    added.defaultState = FindState(index, AnimJson::RequiredText(data, "defaultState"));
    if (added.defaultState < 0) Fail("layer '" + added.name + "': unknown default state");
  }
  // Read after all states, so a transition may lead to a state listed later in the file.
  for (const auto& entry : AnimJson::List(data, "transitions")) {
    AnimJson::OnlyKeys(
        entry, "a transition",
        {"from", "to", "hasExitTime", "exitTime", "duration", "canTransitionToSelf", "conditions"});
    std::string from = AnimJson::RequiredText(entry, "from");
    Transition transition = ReadTransition(entry, added);
    // "any" is matched before state names, so a state called "any" cannot be given transitions of
    // its own by that name.
    if (from == "any") {
      added.anyStateTransitions.push_back(std::move(transition));
      continue;
    }
    int source = FindState(index, from);
    if (source < 0) Fail("transition from unknown state '" + from + "'");
    added.states[source].transitions.push_back(std::move(transition));
  }
}

// Besides resolving names, refuses a looping clip that repeats too fast at the state's speed: a
// 0.5 s loop at speed 2 comes round every 0.25 s, and that must not be below `MIN_LOOP_SECONDS`.
// The sign of the speed does not matter, and states driven by a time parameter are exempt.
AnimatorController::State AnimatorController::ReadState(const nlohmann::json& data) const {
  AnimJson::OnlyKeys(data, "a state", {"name", "speed", "timeParameter", "clip", "behaviours"});
  State state;
  state.name = AnimJson::RequiredText(data, "name");
  state.speed = AnimJson::Float(data, "speed", 1.0f);
  if (AnimJson::Has(data, "timeParameter")) {
    std::string name = AnimJson::RequiredText(data, "timeParameter");
    state.timeParameter = FindParameter(name);
    // The index is tested first, since -1 must not reach `parameters_`.
    if (state.timeParameter < 0 || parameters_[state.timeParameter].type != ParameterType::FLOAT)
      Fail("state '" + state.name + "': time parameter '" + name + "' is not a float parameter");
  }
  if (AnimJson::Has(data, "clip")) {
    std::string clip = AnimJson::RequiredText(data, "clip");
    for (const auto& [name, loaded] : clips_)
      if (name == clip) state.clip = loaded.get();
    if (!state.clip) Fail("state '" + state.name + "': unknown clip '" + clip + "'");
  }
  // A loop that comes round faster than this flickers, which can bring on a seizure.
  if (state.clip && state.clip->loop() && state.timeParameter < 0 &&
      state.clip->length() < MIN_LOOP_SECONDS * std::abs(state.speed))
    Fail(fmt::format("state '{0}': its loop comes round {1:.3g} times a second, more than {2:.3g}",
                     state.name, std::abs(state.speed) / state.clip->length(),
                     1.0f / MIN_LOOP_SECONDS));
  for (const auto& entry : AnimJson::List(data, "behaviours")) {
    // A plain string is short for a behaviour of that type with no fields.
    if (entry.is_string()) {
      state.behaviours.push_back({entry.get<std::string>(), nlohmann::json::object()});
      continue;
    }
    AnimJson::OnlyKeys(entry, "a behaviour", {"type", "fields"});
    state.behaviours.push_back(
        {AnimJson::RequiredText(entry, "type"), AnimJson::Object(entry, "fields")});
  }
  return state;
}

// Takes the layer itself to turn the target name into an index in its states. Unlike "from", "to"
// must be the bare state name without the layer prefix.
AnimatorController::Transition AnimatorController::ReadTransition(const nlohmann::json& data,
                                                                  const Layer& layer) const {
  Transition transition;
  std::string to = AnimJson::RequiredText(data, "to");
  transition.to = -1;
  for (int i = 0; i < int(layer.states.size()); ++i)
    if (layer.states[i].name == to) transition.to = i;
  if (transition.to < 0) Fail("transition to unknown state '" + to + "'");
  // Left out, these fields give a transition that ignores exit time, has duration 0 and may not
  // lead back to its own state.
  transition.hasExitTime = AnimJson::Bool(data, "hasExitTime", false);
  transition.exitTime = AnimJson::Float(data, "exitTime", 1.0f);
  transition.duration = AnimJson::Float(data, "duration", 0.0f);
  transition.canTransitionToSelf = AnimJson::Bool(data, "canTransitionToSelf", false);
  for (const auto& condition : AnimJson::List(data, "conditions"))
    transition.conditions.push_back(ReadCondition(condition));
  return transition;
}

// Stores the parameter as an index and checks that the mode suits its type, so a mismatch is
// refused at load.
AnimatorController::Condition AnimatorController::ReadCondition(const nlohmann::json& data) const {
  AnimJson::OnlyKeys(data, "a condition", {"parameter", "mode", "threshold"});
  Condition condition;
  std::string name = AnimJson::RequiredText(data, "parameter");
  condition.parameter = FindParameter(name);
  if (condition.parameter < 0) Fail("condition on unknown parameter '" + name + "'");
  // The default "if" suits triggers and bools only; a condition on an int or float has to name its
  // mode or it is refused below.
  condition.mode = ConditionModeOf(AnimJson::Text(data, "mode", "if"));
  if (!ModeFits(parameters_[condition.parameter].type, condition.mode))
    Fail("condition mode does not suit parameter '" + name + "'");
  // Read for every mode, though "if" and "ifNot" have no number to compare; int parameters get a
  // float threshold too.
  condition.threshold = AnimJson::Float(data, "threshold", 0.0f);
  return condition;
}

}  // namespace engine
