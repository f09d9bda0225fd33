/*
 * Keeps a Box2D body and the object's transform in step with each other. Setters store their value
 * and also apply it at once when a body exists; creating a body applies the stored values. Before
 * each step a changed transform is pushed into the body, and after it a dynamic body is written
 * back. The last synced position and rotation tell a move made by game code from one made by the
 * simulation.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180.0f;

Vector2 ToVector(b2Vec2 v) {
  return {v.x, v.y};
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (body_) ApplyType();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) ApplyType();
}

Vector2 Rigidbody2D::velocity() const {
  if (bodyType_ != RigidbodyType2D::DYNAMIC) return {};
  return body_ ? ToVector(body_->GetLinearVelocity()) : velocity_;
}

// The value is stored even without a body or for another body type, and the next body created
// starts from it.
void Rigidbody2D::SetVelocity(Vector2 velocity) {
  velocity_ = velocity;
  if (body_ && bodyType_ == RigidbodyType2D::DYNAMIC)
    body_->SetLinearVelocity({velocity.x, velocity.y});
}

void Rigidbody2D::SetMass(float mass) {
  // The negated comparison refuses NaN as well as zero and negative values.
  if (!(mass > 0.0f)) {
    Log::Error("Rigidbody2D on {0}: mass {1} refused, it must be positive", gameObject().name(),
               mass);
    return;
  }
  mass_ = mass;
  if (body_) ResetMass();
}

Vector2 Rigidbody2D::position() const {
  return body_ ? ToVector(body_->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::MovePosition(Vector2 position) {
  moveTarget_ = position;
}

void Rigidbody2D::OnEnable() {
  CreateBody();
}

void Rigidbody2D::OnDisable() {
  if (body_) DestroyBody();
}

void Rigidbody2D::CreateBody() {
  world_ = &gameObject().scene().Extension<PhysicsWorld>();
  world_->Add(*this);
  // Recording the starting pose here keeps the first sync from taking it for a move.
  syncedPosition_ = transform().position().xy();
  syncedRotation_ = transform().rotation();
  b2BodyDef def;
  def.position.Set(syncedPosition_.x, syncedPosition_.y);
  def.angle = syncedRotation_ * RADIANS_PER_DEGREE;
  def.linearVelocity.Set(velocity_.x, velocity_.y);
  body_ = world_->box2d().CreateBody(&def);
  ApplyType();
  ReattachColliders();
}

void Rigidbody2D::DestroyBody() {
  // Saved so that a body created later, after enabling again or in another scene's world, goes on
  // at the same speed.
  if (bodyType_ == RigidbodyType2D::DYNAMIC) velocity_ = ToVector(body_->GetLinearVelocity());
  b2Body* body = body_;
  // Cleared before the colliders reattach, so they no longer find a body here; the local copy
  // keeps it for the destruction below.
  body_ = nullptr;
  // The colliders leave first so none keeps a fixture on the body that goes.
  ReattachColliders();
  world_->box2d().DestroyBody(body);
  world_->Remove(*this);
  world_ = nullptr;
}

void Rigidbody2D::ApplyType() {
  bool dynamic = bodyType_ == RigidbodyType2D::DYNAMIC;
  bool kinematic = bodyType_ == RigidbodyType2D::KINEMATIC;
  body_->SetType(bodyType_ == RigidbodyType2D::STATIC ? b2_staticBody : b2_dynamicBody);
  body_->SetGravityScale(dynamic ? gravityScale_ : 0.0f);
  body_->SetFixedRotation(kinematic);
  body_->SetSleepingAllowed(!kinematic);
  // Also drops a velocity that the body definition brought in from the stored value.
  if (!dynamic) body_->SetLinearVelocity({0.0f, 0.0f});
  ResetMass();
}

// Starts again from the mass Box2D computes from the shapes, so repeated calls do not pile up. If
// the shapes give mass 2 and inertia 0.5 and the wanted mass is 6, inertia is scaled by 3 to 1.5.
void Rigidbody2D::ResetMass() {
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  if (bodyType_ != RigidbodyType2D::DYNAMIC) return;
  // Scaling mass and inertia together keeps the shapes' mass distribution. Without shapes Box2D
  // leaves the mass 0, and a massless body would not even fall.
  if (data.mass > 0.0f) data.I *= mass_ / data.mass;
  data.mass = mass_;
  body_->SetMassData(&data);
}

void Rigidbody2D::ReattachColliders() {
  for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) collider->Reattach();
}

void Rigidbody2D::SyncBeforeStep(float dt) {
  Transform& t = transform();
  bool dynamic = bodyType_ == RigidbodyType2D::DYNAMIC;
  if (moveTarget_ && !dynamic) {
    // Goes through the transform, so the comparison below sees a changed position and puts the
    // body there. The z coordinate stays as it was.
    t.SetPosition({moveTarget_->x, moveTarget_->y, t.position().z});
    moveTarget_.reset();
  }
  Vector2 position = t.position().xy();
  float rotation = t.rotation();
  // Kinematic bodies go back every step, undoing any nudge from a solid contact.
  if (position != syncedPosition_ || rotation != syncedRotation_ ||
      bodyType_ == RigidbodyType2D::KINEMATIC) {
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    body_->SetTransform({position.x, position.y}, rotation * RADIANS_PER_DEGREE);
    // Setting a transform does not wake a sleeping body, which would otherwise hang where it was
    // put.
    if (dynamic) body_->SetAwake(true);
  }
  // Clears speed picked up from contacts in the last step, which would otherwise carry the body
  // off its transform.
  if (bodyType_ == RigidbodyType2D::KINEMATIC) {
    body_->SetLinearVelocity({0.0f, 0.0f});
    body_->SetAngularVelocity(0.0f);
  }
  if (moveTarget_ && dynamic) {
    velocityBeforeMove_ = ToVector(body_->GetLinearVelocity());
    // The velocity that covers the way in one step: from x = 2 to x = 3 with dt = 0.02 it is 50.
    // The old velocity is kept aside and put back after the step.
    Vector2 step = (*moveTarget_ - position) / dt;
    body_->SetLinearVelocity({step.x, step.y});
    body_->SetAwake(true);
    moveTarget_.reset();
  }
}

void Rigidbody2D::SyncAfterStep() {
  if (bodyType_ != RigidbodyType2D::DYNAMIC) return;
  // Restores the velocity from before the move, so what contacts did to the speed during that step
  // is dropped.
  if (velocityBeforeMove_) {
    body_->SetLinearVelocity({velocityBeforeMove_->x, velocityBeforeMove_->y});
    velocityBeforeMove_.reset();
  }
  Transform& t = transform();
  b2Vec2 p = body_->GetPosition();
  t.SetPosition({p.x, p.y, t.position().z});
  t.SetRotation(body_->GetAngle() / RADIANS_PER_DEGREE);
  // Read back what the transform holds, so rounding through parents is not taken for a move.
  syncedPosition_ = t.position().xy();
  syncedRotation_ = t.rotation();
}

// Only lets go of the pointers. The b2World frees the body itself, and unregistering here would
// change the list that the world's destructor is walking. A later disable finds no body and does
// nothing.
void Rigidbody2D::Orphan() {
  world_ = nullptr;
  body_ = nullptr;
}

}  // namespace engine
