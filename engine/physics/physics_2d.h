#pragma once

#include "engine/core/vector2.h"
#include "engine/physics/raycast_hit_2d.h"

namespace engine {

/// Process-wide physics settings and queries: gravity, which layers collide, and ray casts over
/// the loaded scenes' worlds.
class Physics2D {
 public:
  /// Gravity in world units per second squared, applied to every world from its next step.
  static Vector2 gravity() { return gravity_; }
  /// Sets gravity for every world (default (0, -9.81)).
  static void SetGravity(Vector2 gravity) { gravity_ = gravity; }

  /// Makes colliders on layers `a` and `b` pass through each other (or collide again).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  /// True when colliders on layers `a` and `b` pass through each other.
  static bool GetIgnoreLayerCollision(int a, int b);
  /// The layers a collider on `layer` meets, as a mask.
  static int CollisionMask(int layer);
  /// Goes up by one at every change of the collision matrix, so colliders know to refilter.
  static int matrixGeneration() { return matrixGeneration_; }

  /// The closest non-trigger collider on a layer in `layerMask` that the ray from `origin`
  /// along `direction` meets within `distance`, over the loaded scenes. A ray starting inside a
  /// collider does not hit that collider.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);

 private:
  static inline Vector2 gravity_{0.0f, -9.81f};
  static inline int matrixGeneration_ = 0;
};

}  // namespace engine
