#include "engine/anim/animator_controller.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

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

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  std::string file = AssetFolder::Path(path);
  std::ifstream in(file);
  if (!in) {
    Log::Error("Animator controller {0}: cannot open the file", file);
    return cache[path] = nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  return cache[path] = Parse(text.str(), file);
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text,
                                                                    const std::string& source) {
  auto controller = std::make_shared<AnimatorController>();
  try {
    nlohmann::json data = nlohmann::json::parse(text);
    controller->ReadParameters(data);
    controller->ReadClips(data);
    for (const auto& layer : data.at("layers")) controller->ReadLayer(layer);
    if (controller->layers_.empty()) Fail("no layers");
  } catch (const std::exception& e) {
    Log::Error("Animator controller {0}: {1}", source, e.what());
    return nullptr;
  }
  return controller;
}

int AnimatorController::FindParameter(const std::string& name) const {
  for (int i = 0; i < int(parameters_.size()); ++i)
    if (parameters_[i].name == name) return i;
  return -1;
}

int AnimatorController::FindState(int layer, const std::string& name) const {
  const Layer& l = layers_.at(layer);
  for (int i = 0; i < int(l.states.size()); ++i)
    if (l.states[i].name == name || l.name + "." + l.states[i].name == name) return i;
  return -1;
}

void AnimatorController::ReadParameters(const nlohmann::json& data) {
  for (const auto& entry : data.value("parameters", nlohmann::json::array())) {
    Parameter parameter;
    parameter.name = entry.at("name").get<std::string>();
    if (FindParameter(parameter.name) >= 0) Fail("parameter '" + parameter.name + "' twice");
    parameter.type = ParameterTypeOf(entry.at("type").get<std::string>());
    switch (parameter.type) {
      case ParameterType::TRIGGER:
        break;
      case ParameterType::BOOL:
        parameter.defaultValue.b = entry.value("default", false);
        break;
      case ParameterType::INT:
        parameter.defaultValue.i = entry.value("default", 0);
        break;
      case ParameterType::FLOAT:
        parameter.defaultValue.f = entry.value("default", 0.0f);
        break;
    }
    parameters_.push_back(std::move(parameter));
  }
}

void AnimatorController::ReadClips(const nlohmann::json& data) {
  const nlohmann::json clips = data.value("clips", nlohmann::json::object());
  for (const auto& [name, entry] : clips.items()) {
    std::string error;
    auto clip = AnimationClip::FromJson(entry, &error);
    if (!clip) Fail("clip '" + name + "': " + error);
    clips_.emplace_back(name, std::move(clip));
  }
}

void AnimatorController::ReadLayer(const nlohmann::json& data) {
  Layer layer;
  layer.name = data.value("name", "Layer " + std::to_string(layers_.size()));
  layer.weight = data.value("weight", 1.0f);
  for (const auto& state : data.at("states")) layer.states.push_back(ReadState(state));
  if (layer.states.empty()) Fail("layer '" + layer.name + "' has no states");
  layers_.push_back(std::move(layer));
  Layer& added = layers_.back();
  int index = int(layers_.size()) - 1;
  if (data.contains("defaultState")) {
    added.defaultState = FindState(index, data.at("defaultState").get<std::string>());
    if (added.defaultState < 0) Fail("layer '" + added.name + "': unknown default state");
  }
  for (const auto& entry : data.value("transitions", nlohmann::json::array())) {
    std::string from = entry.at("from").get<std::string>();
    Transition transition = ReadTransition(entry, added);
    if (from == "any") {
      added.anyStateTransitions.push_back(std::move(transition));
      continue;
    }
    int source = FindState(index, from);
    if (source < 0) Fail("transition from unknown state '" + from + "'");
    added.states[source].transitions.push_back(std::move(transition));
  }
}

AnimatorController::State AnimatorController::ReadState(const nlohmann::json& data) const {
  State state;
  state.name = data.at("name").get<std::string>();
  state.speed = data.value("speed", 1.0f);
  if (data.contains("timeParameter")) {
    std::string name = data.at("timeParameter").get<std::string>();
    state.timeParameter = FindParameter(name);
    if (state.timeParameter < 0 || parameters_[state.timeParameter].type != ParameterType::FLOAT)
      Fail("state '" + state.name + "': time parameter '" + name + "' is not a float parameter");
  }
  if (data.contains("clip")) {
    std::string clip = data.at("clip").get<std::string>();
    for (const auto& [name, loaded] : clips_)
      if (name == clip) state.clip = loaded.get();
    if (!state.clip) Fail("state '" + state.name + "': unknown clip '" + clip + "'");
  }
  for (const auto& entry : data.value("behaviours", nlohmann::json::array())) {
    if (entry.is_string())
      state.behaviours.push_back({entry.get<std::string>(), nlohmann::json::object()});
    else
      state.behaviours.push_back(
          {entry.at("type").get<std::string>(), entry.value("fields", nlohmann::json::object())});
  }
  return state;
}

AnimatorController::Transition AnimatorController::ReadTransition(const nlohmann::json& data,
                                                                  const Layer& layer) const {
  Transition transition;
  std::string to = data.at("to").get<std::string>();
  transition.to = -1;
  for (int i = 0; i < int(layer.states.size()); ++i)
    if (layer.states[i].name == to) transition.to = i;
  if (transition.to < 0) Fail("transition to unknown state '" + to + "'");
  transition.hasExitTime = data.value("hasExitTime", false);
  transition.exitTime = data.value("exitTime", 1.0f);
  transition.duration = data.value("duration", 0.0f);
  transition.canTransitionToSelf = data.value("canTransitionToSelf", false);
  for (const auto& condition : data.value("conditions", nlohmann::json::array()))
    transition.conditions.push_back(ReadCondition(condition));
  return transition;
}

AnimatorController::Condition AnimatorController::ReadCondition(const nlohmann::json& data) const {
  Condition condition;
  std::string name = data.at("parameter").get<std::string>();
  condition.parameter = FindParameter(name);
  if (condition.parameter < 0) Fail("condition on unknown parameter '" + name + "'");
  condition.mode = ConditionModeOf(data.value("mode", "if"));
  if (!ModeFits(parameters_[condition.parameter].type, condition.mode))
    Fail("condition mode does not suit parameter '" + name + "'");
  condition.threshold = data.value("threshold", 0.0f);
  return condition;
}

}  // namespace engine
