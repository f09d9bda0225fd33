#pragma once

#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/render/bounds.h"

namespace engine {

/// A 2D affine map p -> (a*x + c*y + tx, b*x + d*y + ty): one object's local space into the world
/// or into pixels, so drawing transforms each vertex with a single multiply-add.
struct Affine2D {
  /// Columns (a, b) and (c, d) and the translation (tx, ty).
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// The map of `transform`'s local space into world space, parents included.
  static Affine2D Of(const Transform& transform) {
    Vector3 o = transform.TransformPoint({0, 0, 0});
    Vector3 ex = transform.TransformPoint({1, 0, 0}) - o;
    Vector3 ey = transform.TransformPoint({0, 1, 0}) - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
  }
  /// The image of a point.
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This map after `inner`: (this * inner)(p) = this(inner(p)).
  Affine2D operator*(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  /// The world rectangle around a local rectangle after this map.
  Bounds Apply(const Bounds& local) const {
    Vector2 corners[] = {Apply(local.min), Apply({local.max.x, local.min.y}), Apply(local.max),
                         Apply({local.min.x, local.max.y})};
    return Bounds::Around(corners);
  }
};

}  // namespace engine
