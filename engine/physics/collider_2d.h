#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/physics/bounds.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the 2D collider components. While enabled on an active object a collider has Box2D
/// fixtures in its scene's world: on the object's `Rigidbody2D` when there is one, otherwise on
/// a static body of its own that follows the transform. The transform's scale applies to the
/// shape; the object's layer picks the filter bits (see `Physics2D::IgnoreLayerCollision`).
/// Disabling or destroying the collider, or deactivating its object, ends its contacts and tells
/// both sides an exit at once.
class Collider2D : public Component {
 public:
  /// A trigger reports overlaps (OnTrigger*) and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  /// Switching ends the current contacts (told as exits); new ones begin at the next step.
  void SetIsTrigger(bool isTrigger);
  /// Shape centre relative to the object, in the object's unscaled local units.
  Vector2 offset() const { return offset_; }
  /// Moves the shape; contacts carry on where the new shape still touches.
  void SetOffset(Vector2 offset);
  /// The rigidbody whose body carries this collider, or null on an implicit static body.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  /// World box around the shape; empty (all zero) while the collider has no fixtures.
  Bounds bounds() const;
  /// Counts up in the order colliders joined their scene's physics world (0 before the first
  /// time); where two colliders' news must come in some order, the lower number comes first.
  std::uint64_t creationNumber() const { return creationNumber_; }

  /// Creates the fixtures.
  void OnEnable() override;
  /// Removes the fixtures; touching pairs are told an exit at once.
  void OnDisable() override;

 protected:
  /// The shapes in body space for the given world scale; empty (after a log line naming the
  /// object) when the settings make no valid shape.
  virtual std::vector<std::unique_ptr<b2Shape>> CreateShapes(Vector2 scale) const = 0;
  /// Builds the fixtures again after a shape setting changed.
  void Rebuild();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  /// Creates the fixtures in the current scene's world.
  void Attach();
  /// Removes the fixtures (and the own body); with `forget`, contacts end as exits now.
  void Detach(bool forget);
  /// Moves the fixtures to whatever body they belong on now (a rigidbody came or went).
  void Reattach();
  void CreateFixtures(b2Body& body);
  void DestroyFixtures();
  void RefreshFilter();
  /// Before a step: follow the transform's scale, layer and (for the own body) position.
  void SyncBeforeStep();
  /// The world is going away with its bodies: forget them without touching Box2D.
  void Orphan();

  bool isTrigger_ = false;
  std::uint64_t creationNumber_ = 0;
  Vector2 offset_;
  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* ownBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Vector2 builtScale_;
  int filterLayer_ = 0;
  int filterGeneration_ = -1;
  Vector2 syncedPosition_;
  float syncedRotation_ = 0.0f;
};

}  // namespace engine
