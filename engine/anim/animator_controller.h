#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

/// The state machines an `Animator` runs, read from a JSON file under `assets/anim/`. Shared,
/// read-only; each animator keeps its own parameter values and current states.
///
/// File format (fields left out take the defaults shown):
///   {
///     "parameters": [
///       {"name": "Jump", "type": "trigger"},
///       {"name": "Grounded", "type": "bool", "default": false},
///       {"name": "Variant", "type": "int", "default": 0},
///       {"name": "Speed", "type": "float", "default": 0.0}
///     ],
///     "clips": {"walk": {see AnimationClip}, ...},
///     "layers": [{
///       "name": "Base", "weight": 1.0, "defaultState": "Idle",    // default: the first state
///       "states": [
///         {"name": "Idle", "clip": "idle", "speed": 1.0,           // "clip" may be left out
///          "timeParameter": "Fill",                                 // optional, see below
///          "behaviours": ["DestroyOnExit", {"type": "Randomiser", "fields": {"count": 3}}]}
///       ],
///       "transitions": [
///         {"from": "Idle", "to": "Walk",                            // "from": "any" = any state
///          "hasExitTime": false, "exitTime": 1.0, "duration": 0.0,
///          "canTransitionToSelf": false,
///          "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]}
///       ]
///     }]
///   }
/// Condition modes: "if" (trigger set, bool true; the default), "ifNot" (bool false), and for
/// int and float parameters "greater", "less", "equals", "notEqual" against "threshold".
/// A transition fires when all its conditions hold and, with `hasExitTime`, once the state's
/// normalised time has reached `exitTime`. "Any state" transitions are tried first and fire into
/// the state already playing (starting it over) only with `canTransitionToSelf`. Transitions
/// switch at once (`duration` is read and not blended). A state with a `timeParameter` (a float
/// parameter) does not run on the clock: its normalised time is that parameter's value, clamped
/// to 0..1, so a value can scrub through its clip.
class AnimatorController {
 public:
  enum class ParameterType { TRIGGER, BOOL, INT, FLOAT };
  /// The value of a parameter; only the field of its type is used.
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;  // also a trigger's "set"
  };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::FLOAT;
    Value defaultValue;
  };
  enum class ConditionMode { IF, IF_NOT, GREATER, LESS, EQUALS, NOT_EQUAL };
  struct Condition {
    int parameter = 0;  // index into parameters()
    ConditionMode mode = ConditionMode::IF;
    float threshold = 0.0f;
  };
  struct Transition {
    int to = 0;  // state index in the layer
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = false;
  };
  struct BehaviourEntry {
    std::string type;
    nlohmann::json fields;
  };
  struct State {
    std::string name;
    const AnimationClip* clip = nullptr;
    float speed = 1.0f;
    /// The float parameter whose value is the normalised time, or -1 to run on the clock.
    int timeParameter = -1;
    std::vector<BehaviourEntry> behaviours;
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::string name;
    float weight = 1.0f;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
  };

  /// The least time a looping state may take to come round at its speed: nothing the game
  /// shows repeats more than three times a second. A faster one is refused.
  static constexpr float MIN_LOOP_SECONDS = 1.0f / 3.0f;

  /// The controller in `path` (relative to the asset folder), read once and cached. Null after
  /// one error line naming the file when it is missing or broken.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path);
  /// A controller from JSON text; `source` names it in the error line. Null when broken; the
  /// problem then goes to `error` as `source: $: problem` when given, else to the error log.
  static std::shared_ptr<const AnimatorController> Parse(const std::string& text,
                                                         const std::string& source,
                                                         std::string* error = nullptr);

  const std::vector<Parameter>& parameters() const { return parameters_; }
  /// Index of the parameter called `name`, or -1.
  int FindParameter(const std::string& name) const;
  const std::vector<Layer>& layers() const { return layers_; }
  /// Index in `layer` of the state called `name` or "Layer.State", or -1.
  int FindState(int layer, const std::string& name) const;

 private:
  void ReadParameters(const nlohmann::json& data);
  void ReadClips(const nlohmann::json& data);
  void ReadLayer(const nlohmann::json& data);
  State ReadState(const nlohmann::json& data) const;
  Transition ReadTransition(const nlohmann::json& data, const Layer& layer) const;
  Condition ReadCondition(const nlohmann::json& data) const;

  std::vector<Parameter> parameters_;
  std::vector<std::pair<std::string, std::unique_ptr<AnimationClip>>> clips_;
  std::vector<Layer> layers_;
};

}  // namespace engine
