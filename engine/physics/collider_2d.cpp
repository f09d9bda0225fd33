/*
 * Keeps a collider's Box2D fixtures in step with its object. Attach joins the scene's PhysicsWorld
 * and puts the fixtures on the body of a Rigidbody2D beside it, or else on a static body of the
 * collider's own; Detach undoes both. Rebuild swaps the fixtures on the body they already have,
 * and SyncBeforeStep picks up changes of scale, layer and position. A null world_ means detached.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {
constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180.0f;
}  // namespace

void Collider2D::SetIsTrigger(bool isTrigger) {
  if (isTrigger_ == isTrigger) return;
  isTrigger_ = isTrigger;
  // A pair's kind (trigger or solid) is fixed while it touches, so its contacts end first.
  if (!world_) return;
  Detach(true);
  Attach();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  Rebuild();
}

Bounds Collider2D::bounds() const {
  if (fixtures_.empty()) return {};
  // Starts inside out, so the first shape's box replaces every side.
  Bounds bounds{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
  for (b2Fixture* fixture : fixtures_) {
    const b2Shape& shape = *fixture->GetShape();
    // Box2D pads polygons and edges with a skin; the bounds are of the shape itself.
    float skin = shape.GetType() == b2Shape::e_circle ? 0.0f : shape.m_radius;
    b2AABB box;
    shape.ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
    bounds.min = {std::min(bounds.min.x, box.lowerBound.x + skin),
                  std::min(bounds.min.y, box.lowerBound.y + skin)};
    bounds.max = {std::max(bounds.max.x, box.upperBound.x - skin),
                  std::max(bounds.max.y, box.upperBound.y - skin)};
  }
  return bounds;
}

void Collider2D::OnEnable() {
  Attach();
}

void Collider2D::OnDisable() {
  if (world_) Detach(true);
}

void Collider2D::Rebuild() {
  if (!world_) return;
  // The body must be read before the fixtures go. With no fixtures to ask, it comes from the
  // collider's own body or the rigidbody.
  b2Body* body = fixtures_.empty() ? nullptr : fixtures_.front()->GetBody();
  if (!body) body = ownBody_ ? ownBody_ : rigidbody_ ? rigidbody_->body_ : nullptr;
  DestroyFixtures();
  if (body) CreateFixtures(*body);
}

void Collider2D::Attach() {
  world_ = &gameObject().scene().Extension<PhysicsWorld>();
  world_->Add(*this);
  creationNumber_ = world_->NextColliderNumber();
  Rigidbody2D* rigidbody = GetComponent<Rigidbody2D>();
  if (rigidbody && rigidbody->body_) {
    rigidbody_ = rigidbody;
    CreateFixtures(*rigidbody->body_);
    return;
  }
  b2BodyDef def;
  def.type = b2_staticBody;
  // Remembered so that SyncBeforeStep can tell whether the object has moved since.
  syncedPosition_ = transform().position().xy();
  syncedRotation_ = transform().rotation();
  def.position.Set(syncedPosition_.x, syncedPosition_.y);
  def.angle = syncedRotation_ * RADIANS_PER_DEGREE;
  ownBody_ = world_->box2d().CreateBody(&def);
  CreateFixtures(*ownBody_);
}

void Collider2D::Detach(bool forget) {
  // Fixtures go first, while rigidbody_ is still set, because DestroyFixtures needs it to reset
  // the mass. Destroying the body first would free them and leave fixtures_ dangling.
  DestroyFixtures();
  if (ownBody_) world_->box2d().DestroyBody(ownBody_);
  ownBody_ = nullptr;
  rigidbody_ = nullptr;
  PhysicsWorld* world = world_;
  world_ = nullptr;
  world->Remove(*this);
  if (forget) world->contacts().Forget(*this);
}

void Collider2D::Reattach() {
  if (!world_) return;
  PhysicsWorld* before = world_;
  // Attach hands out a fresh number, so the old one is kept here to be put back if the world is
  // unchanged.
  std::uint64_t number = creationNumber_;
  Detach(false);
  if (!isActiveAndEnabled()) return;
  Attach();
  // In the same world it is the same collider to its contacts, which carry on.
  if (world_ == before) creationNumber_ = number;
}

void Collider2D::CreateFixtures(b2Body& body) {
  builtScale_ = transform().lossyScale().xy();
  b2FixtureDef def;
  def.isSensor = isTrigger_;
  def.density = 1.0f;
  // Leads from a Box2D fixture back to its collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  for (const auto& shape : CreateShapes(builtScale_)) {
    def.shape = shape.get();
    fixtures_.push_back(body.CreateFixture(&def));
  }
  // New fixtures carry Box2D's default filter, so the remembered generation is spoiled to get past
  // the early return in RefreshFilter.
  filterGeneration_ = -1;
  RefreshFilter();
  if (rigidbody_) rigidbody_->ResetMass();
}

void Collider2D::DestroyFixtures() {
  if (fixtures_.empty()) return;
  b2Body* body = fixtures_.front()->GetBody();
  for (b2Fixture* fixture : fixtures_) body->DestroyFixture(fixture);
  fixtures_.clear();
  // The mass changes only if the fixtures sat on the rigidbody's current body.
  if (rigidbody_ && rigidbody_->body_ == body) rigidbody_->ResetMass();
}

void Collider2D::RefreshFilter() {
  int layer = gameObject().layer();
  if (layer == filterLayer_ && filterGeneration_ == Physics2D::matrixGeneration()) return;
  // Stores the layer as set, before any fallback to 0, so a bad layer is logged once and not again
  // at every step.
  filterLayer_ = layer;
  filterGeneration_ = Physics2D::matrixGeneration();
  if (layer < 0 || layer >= LayerMask::MAX_LAYERS) {
    Log::Error(
        "Object {0} is on layer {1}, outside the {2} physics layers; its collider uses layer 0",
        gameObject().name(), layer, LayerMask::MAX_LAYERS);
    layer = 0;
  }
  b2Filter filter;
  // Each layer is one bit: layer 3 gives category 8. Box2D lets two fixtures collide when each
  // one's mask contains the other's category.
  filter.categoryBits = uint16(1 << layer);
  filter.maskBits = uint16(Physics2D::CollisionMask(layer));
  for (b2Fixture* fixture : fixtures_) fixture->SetFilterData(filter);
}

void Collider2D::SyncBeforeStep() {
  if (transform().lossyScale().xy() != builtScale_) Rebuild();
  RefreshFilter();
  if (!ownBody_) return;
  Vector2 position = transform().position().xy();
  float rotation = transform().rotation();
  // An object that has not moved leaves its body alone, sparing Box2D the update of its fixtures.
  if (position == syncedPosition_ && rotation == syncedRotation_) return;
  syncedPosition_ = position;
  syncedRotation_ = rotation;
  ownBody_->SetTransform({position.x, position.y}, rotation * RADIANS_PER_DEGREE);
}

// Only drops the pointers and calls nothing on them, so it suits a world that frees its bodies
// itself. Afterwards OnDisable, Rebuild and Reattach do nothing, as world_ is null.
void Collider2D::Orphan() {
  world_ = nullptr;
  rigidbody_ = nullptr;
  ownBody_ = nullptr;
  fixtures_.clear();
}

}  // namespace engine
