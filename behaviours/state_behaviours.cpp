/*
 * Ties the class names used in controllers to ways of making the behaviours. Types without
 * authored fields are registered by type alone, while the other two get functions that copy
 * checked JSON fields into a new object.
 */
#include "behaviours/state_behaviours.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "behaviours/anim_randomiser.h"
#include "behaviours/destroy_on_exit.h"
#include "behaviours/enable_collider_on_state.h"
#include "behaviours/finished_animation_check.h"
#include "behaviours/play_sound_on_state.h"
#include "engine/anim/state_machine_behaviour_factory.h"

namespace glacium {

namespace {

// Authored fields of the wrong type keep the default rather than stop the controller loading.
std::unique_ptr<engine::StateMachineBehaviour> MakeRandomiser(const nlohmann::json& fields) {
  auto randomiser = std::make_unique<AnimRandomiser>();
  // Null, an array or any other non-object gives a behaviour with its defaults.
  if (!fields.is_object()) return randomiser;
  auto name = fields.find("IntParameterName");
  if (name != fields.end() && name->is_string()) randomiser->IntParameterName = *name;
  auto count = fields.find("StateCount");
  // A count written as 3.0 is a floating-point number in JSON for this check, so the default
  // stays.
  if (count != fields.end() && count->is_number_integer()) randomiser->StateCount = *count;
  return randomiser;
}

// Works as MakeRandomiser does. A missing or mistyped clip stays empty, and OnStateEnter then
// returns before playing anything.
std::unique_ptr<engine::StateMachineBehaviour> MakeSoundPlayer(const nlohmann::json& fields) {
  auto player = std::make_unique<PlaySoundOnState>();
  if (!fields.is_object()) return player;
  auto clip = fields.find("clip");
  if (clip != fields.end() && clip->is_string()) player->clip = *clip;
  auto loop = fields.find("loop");
  if (loop != fields.end() && loop->is_boolean()) player->loop = *loop;
  return player;
}

}  // namespace

void StateBehaviours::Register() {
  using Factory = engine::StateMachineBehaviourFactory;
  // These strings are the names controllers use, so they must stay the same even if a class is
  // renamed.
  Factory::Register("AnimRandomiser", MakeRandomiser);
  Factory::Register<DestroyOnExit>("DestroyOnExit");
  Factory::Register<EnableColliderOnState>("EnableColliderOnState");
  Factory::Register<FinishedAnimationCheck>("FinishedAnimationCheck");
  Factory::Register("PlaySoundOnState", MakeSoundPlayer);
}

}  // namespace glacium
