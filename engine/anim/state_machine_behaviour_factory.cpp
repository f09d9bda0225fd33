/*
 * Keeps a table from type name to creator function, filled by Register and consulted by Create.
 */
#include "engine/anim/state_machine_behaviour_factory.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {
// Built on first use, so a registration made during static initialisation finds the table ready.
std::map<std::string, StateMachineBehaviourFactory::Creator>& Creators() {
  static std::map<std::string, StateMachineBehaviourFactory::Creator> creators;
  return creators;
}
}  // namespace

void StateMachineBehaviourFactory::Register(const std::string& typeName, Creator creator) {
  Creators()[typeName] = std::move(creator);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourFactory::Create(
    const std::string& typeName, const nlohmann::json& fields) {
  auto found = Creators().find(typeName);
  if (found != Creators().end()) return found->second(fields);
  static std::set<std::string> reported;
  // The insert succeeds just the first time a name is seen, which limits the log to one line per
  // name.
  if (reported.insert(typeName).second)
    Log::Error("State behaviour type '{0}' is not registered; states that list it go without",
               typeName);
  return nullptr;
}

}  // namespace engine
