#pragma once

#include "engine/core/vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// A solid contact as told to one of the two objects: `collider` is the other object's collider,
/// `otherCollider` the told object's own.
class Collision2D {
 public:
  Collision2D(Collider2D& collider, Collider2D& otherCollider, Vector2 relativeVelocity)
      : collider_(&collider), otherCollider_(&otherCollider), relativeVelocity_(relativeVelocity) {}

  /// The other object's collider.
  Collider2D& collider() const { return *collider_; }
  /// The told object's own collider.
  Collider2D& otherCollider() const { return *otherCollider_; }
  /// The other object.
  GameObject& gameObject() const;
  /// The other collider's rigidbody, or null when it sits on an implicit static body.
  Rigidbody2D* rigidbody() const;
  /// Velocity of the other body minus that of the own body, when the notification was made.
  Vector2 relativeVelocity() const { return relativeVelocity_; }

 private:
  Collider2D* collider_;
  Collider2D* otherCollider_;
  Vector2 relativeVelocity_;
};

}  // namespace engine
