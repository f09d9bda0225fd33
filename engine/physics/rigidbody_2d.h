#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/vector2.h"

class b2Body;

namespace engine {

class PhysicsWorld;

/// How a `Rigidbody2D` moves.
enum class RigidbodyType2D {
  /// Moved by forces, gravity and contacts; the engine writes it back to the transform.
  DYNAMIC,
  /// Moved only by its transform (or `MovePosition`) and met by everything, static triggers
  /// included. Box2D forms contacts only when a body is dynamic, so this is a Box2D dynamic body
  /// with no gravity, no rotation and no sleep that the engine puts on its transform before
  /// every step and never reads back. Solid contacts may nudge it within a step; the next step
  /// puts it back.
  KINEMATIC,
  /// Never moves except by its transform; meets only dynamic and kinematic bodies.
  STATIC,
};

/// Gives its object a Box2D body in its scene's world; the object's colliders attach to it.
/// The body exists while the component is enabled on an active object.
class Rigidbody2D : public Component {
 public:
  /// How the body moves (dynamic by default).
  RigidbodyType2D bodyType() const { return bodyType_; }
  /// Changes how the body moves from now on.
  void SetBodyType(RigidbodyType2D type);
  /// Factor on the world's gravity for a dynamic body (1 by default).
  float gravityScale() const { return gravityScale_; }
  /// Sets the factor on gravity.
  void SetGravityScale(float scale);
  /// Linear velocity in world units per second; always zero for kinematic and static bodies.
  Vector2 velocity() const;
  /// Sets the velocity of a dynamic body (ignored by the others).
  void SetVelocity(Vector2 velocity);
  /// Mass of a dynamic body, whatever its colliders' areas (1 by default); must be positive.
  float mass() const { return mass_; }
  /// Sets the mass; a value that is not positive is logged and refused.
  void SetMass(float mass);
  /// Position of the body in the world (the transform's until the body exists).
  Vector2 position() const;
  /// Moves the body to `position` during the next step: a dynamic body travels there with the
  /// velocity that takes one step (meeting what lies on the way) and then keeps its old
  /// velocity; other bodies are put there.
  void MovePosition(Vector2 position);

  /// Creates the body and moves the object's colliders onto it.
  void OnEnable() override;
  /// Destroys the body; the colliders fall back to static bodies of their own.
  void OnDisable() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;

  void CreateBody();
  void DestroyBody();
  /// Applies type, gravity scale and rotation lock to the body.
  void ApplyType();
  /// Sets the mass again after the colliders changed.
  void ResetMass();
  /// Moves the colliders of the object to or from this body.
  void ReattachColliders();
  void SyncBeforeStep(float dt);
  void SyncAfterStep();
  void Orphan();

  RigidbodyType2D bodyType_ = RigidbodyType2D::DYNAMIC;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  Vector2 velocity_;  // kept while there is no body
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::optional<Vector2> moveTarget_;
  std::optional<Vector2> velocityBeforeMove_;
  Vector2 syncedPosition_;
  float syncedRotation_ = 0.0f;
};

}  // namespace engine
