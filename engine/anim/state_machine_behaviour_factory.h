#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/state_machine_behaviour.h"

namespace engine {

/// Makes state behaviours from the type names that controllers list. The game registers its
/// types at start-up; the engine knows none of them.
class StateMachineBehaviourFactory {
 public:
  /// Makes one behaviour from the "fields" object of its entry in the controller (may be empty).
  using Creator = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json&)>;

  /// Registers (or replaces) the creator of a type name.
  static void Register(const std::string& typeName, Creator creator);
  /// Registers a type that is default-constructed and reads no fields.
  template <typename T>
  static void Register(const std::string& typeName) {
    Register(typeName, [](const nlohmann::json&) { return std::make_unique<T>(); });
  }
  /// A new behaviour of that type; null and one error line per unknown name otherwise.
  static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName,
                                                       const nlohmann::json& fields);
};

}  // namespace engine
