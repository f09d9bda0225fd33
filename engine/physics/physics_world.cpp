/*
 * Wraps one b2World and keeps lists of the colliders and rigidbodies that live in it, without
 * owning them. Each step passes transform changes to Box2D, simulates, and lets the rigidbodies
 * write results back; contacts wait in the tracker until they are delivered separately. Objects
 * that changed scene are found by comparing their scene's world with this one.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// Box2D reports the fixtures along a ray in no order: keep the nearest one that counts.
class ClosestHit : public b2RayCastCallback {
 public:
  explicit ClosestHit(int layerMask) : layerMask_(layerMask) {}

  // The return value steers Box2D: -1 skips this fixture and goes on, while returning the fraction
  // shortens the ray to this hit, so farther fixtures drop out.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (fixture->IsSensor() || !InMask(collider->gameObject().layer())) return -1.0f;
    if (!hit.collider || fraction < hit.fraction) {
      hit.collider = collider;
      hit.point = {point.x, point.y};
      hit.normal = {normal.x, normal.y};
      hit.fraction = fraction;
    }
    return fraction;
  }

  RaycastHit2D hit;

 private:
  bool InMask(int layer) const {
    return layer >= 0 && layer < LayerMask::MAX_LAYERS && (layerMask_ & (1 << layer));
  }

  int layerMask_;
};

// Only looks the world up and never creates it. An object whose scene has no world yet therefore
// counts as a stranger.
bool BelongsTo(const Component& component, PhysicsWorld& world) {
  return component.gameObject().scene().FindExtension<PhysicsWorld>() == &world;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  world_->SetContactListener(&contacts_);
}

PhysicsWorld::~PhysicsWorld() {
  // The bodies go with the b2World; components that still point at them must let go.
  for (Collider2D* collider : colliders_) collider->Orphan();
  for (Rigidbody2D* rigidbody : rigidbodies_) rigidbody->Orphan();
}

void PhysicsWorld::Step(float dt) {
  // Copies: a collider whose scale changed rebuilds, which may touch the lists.
  auto rigidbodies = rigidbodies_;
  // Rigidbodies go before colliders, and both before the Box2D step, so that the simulation starts
  // from the current transforms and scales.
  for (Rigidbody2D* rigidbody : rigidbodies) rigidbody->SyncBeforeStep(dt);
  auto colliders = colliders_;
  for (Collider2D* collider : colliders) collider->SyncBeforeStep();
  Vector2 gravity = Physics2D::gravity();
  world_->SetGravity({gravity.x, gravity.y});
  world_->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  for (Rigidbody2D* rigidbody : rigidbodies_) rigidbody->SyncAfterStep();
}

void PhysicsWorld::MoveStrangers() {
  // A copy, because destroying and creating a body removes it from this list and registers it with
  // a world again.
  auto rigidbodies = rigidbodies_;
  for (Rigidbody2D* rigidbody : rigidbodies) {
    if (BelongsTo(*rigidbody, *this)) continue;
    rigidbody->DestroyBody();
    // Looks up the world through the object's present scene, which is what carries the body over.
    // A dynamic body's velocity survives in the component.
    rigidbody->CreateBody();
  }
  // Copied only after the rigidbodies have moved, since that already reattaches their objects'
  // colliders.
  auto colliders = colliders_;
  for (Collider2D* collider : colliders)
    if (!BelongsTo(*collider, *this)) collider->Reattach();
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                   int layerMask) const {
  Vector2 end = origin + direction * distance;
  ClosestHit callback(layerMask);
  world_->RayCast(&callback, {origin.x, origin.y}, {end.x, end.y});
  RaycastHit2D hit = callback.hit;
  // A fraction of 0.25 on a cast of 20 units gives a distance of 5. A miss keeps fraction 0 and a
  // null collider, so test the hit before reading its distance.
  hit.distance = hit.fraction * distance;
  return hit;
}

void PhysicsWorld::Remove(Collider2D& collider) {
  std::erase(colliders_, &collider);
}

void PhysicsWorld::Remove(Rigidbody2D& rigidbody) {
  std::erase(rigidbodies_, &rigidbody);
}

}  // namespace engine
