#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/raycast_hit_2d.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

/// The Box2D world of one scene, held as the scene's extension
/// (`scene.Extension<PhysicsWorld>()`) and stepped by the `PhysicsSubsystem`.
class PhysicsWorld {
 public:
  /// An empty world; gravity comes from `Physics2D` at each step.
  PhysicsWorld();
  /// Frees the bodies; components still registered let go of them first.
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One fixed step of `dt` seconds: bodies follow transforms that moved, Box2D steps, dynamic
  /// bodies are written back to their transforms. Contacts are collected, not yet told.
  void Step(float dt);
  /// Tells enter, stay and exit for the contacts collected since the last call.
  void DeliverContacts() { contacts_.Deliver(); }
  /// Moves the bodies of objects that now belong to another scene into that scene's world.
  void MoveStrangers();
  /// The closest hit among this world's colliders (see `Physics2D::Raycast`).
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const;

  /// The Box2D world, for the physics components.
  b2World& box2d() { return *world_; }
  /// The contact bookkeeping, for the physics components.
  ContactTracker& contacts() { return contacts_; }
  /// Registers a collider that has fixtures here.
  void Add(Collider2D& collider) { colliders_.push_back(&collider); }
  /// The creation number for a collider joining this world: 1 for the first, then counting up.
  std::uint64_t NextColliderNumber() { return ++collidersJoined_; }
  /// Forgets a collider whose fixtures are gone.
  void Remove(Collider2D& collider);
  /// Registers a rigidbody that has its body here.
  void Add(Rigidbody2D& rigidbody) { rigidbodies_.push_back(&rigidbody); }
  /// Forgets a rigidbody whose body is gone.
  void Remove(Rigidbody2D& rigidbody);

 private:
  // Declared before the world, which keeps a pointer to it as its contact listener.
  ContactTracker contacts_;
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> rigidbodies_;
  std::uint64_t collidersJoined_ = 0;
};

}  // namespace engine
