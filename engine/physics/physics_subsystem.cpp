/*
 * Drives the fixed step in three passes over the loaded scenes: bodies move to their right worlds,
 * the worlds step, and contacts are told.
 */
#include "engine/physics/physics_subsystem.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace engine {

void PhysicsSubsystem::AfterFixedUpdate() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  // Strangers first: moving may make the kept scene's world, which must then step as well.
  for (Scene* scene : engine->loadedScenes())
    if (PhysicsWorld* world = scene->FindExtension<PhysicsWorld>()) world->MoveStrangers();
  std::vector<PhysicsWorld*> worlds;
  for (Scene* scene : engine->loadedScenes())
    if (PhysicsWorld* world = scene->FindExtension<PhysicsWorld>()) worlds.push_back(world);
  // Every world finishes its step before any contact is told, so whatever reacts to a contact
  // finds both simulations at the same moment.
  for (PhysicsWorld* world : worlds) world->Step(Time::fixedDeltaTime());
  for (PhysicsWorld* world : worlds) world->DeliverContacts();
}

void PhysicsSubsystem::OnSceneUnloading(Scene& scene) {
  if (PhysicsWorld* world = scene.FindExtension<PhysicsWorld>()) world->MoveStrangers();
}

}  // namespace engine
