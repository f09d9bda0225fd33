/*
 * Finds the other object and its rigidbody through the stored collider, at each call.
 */
#include "engine/physics/collision_2d.h"

#include "engine/physics/collider_2d.h"

namespace engine {

GameObject& Collision2D::gameObject() const {
  return collider_->gameObject();
}

Rigidbody2D* Collision2D::rigidbody() const {
  return collider_->attachedRigidbody();
}

}  // namespace engine
