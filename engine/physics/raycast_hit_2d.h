#pragma once

#include "engine/core/vector2.h"

namespace engine {

class Collider2D;

/// What a ray cast hit. Read it at once: `collider` is not kept across frames.
struct RaycastHit2D {
  /// The collider hit, or null when the ray hit nothing.
  Collider2D* collider = nullptr;
  /// World point where the ray met the collider's surface.
  Vector2 point;
  /// Surface normal at `point`.
  Vector2 normal;
  /// Distance from the ray's origin to `point`.
  float distance = 0.0f;
  /// `distance` as a fraction of the cast's length.
  float fraction = 0.0f;

  /// True when something was hit.
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
