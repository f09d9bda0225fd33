/*
 * Keeps one 16 by 16 collision matrix for the process, a row of bits per layer, and casts rays
 * across several worlds. Changes to the matrix raise a counter that tells users of the masks that
 * their copy is out of date. A ray cast asks the world of each loaded scene in turn and keeps the
 * nearest answer.
 */
#include "engine/physics/physics_2d.h"

#include <array>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Row `i` holds the layers that layer `i` collides with; the matrix stays symmetric.
std::array<uint16_t, LayerMask::MAX_LAYERS>& Matrix() {
  // Runs once, on first use, and sets all 16 bits in each row, so every pair of layers collides
  // until told otherwise.
  static std::array<uint16_t, LayerMask::MAX_LAYERS> rows = [] {
    std::array<uint16_t, LayerMask::MAX_LAYERS> all;
    all.fill(uint16_t(LayerMask::ALL));
    return all;
  }();
  return rows;
}

bool ValidLayer(int layer) {
  return layer >= 0 && layer < LayerMask::MAX_LAYERS;
}
}  // namespace

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("Collision between layers {0} and {1} not changed: layers run from 0 to {2}", a, b,
               LayerMask::MAX_LAYERS - 1);
    return;
  }
  auto& rows = Matrix();
  if (ignore) {
    // Both rows change to keep the matrix symmetric. With a = 1 and b = 3, row 1 loses bit 3 and
    // row 3 loses bit 1.
    rows[a] &= uint16_t(~(1 << b));
    rows[b] &= uint16_t(~(1 << a));
  } else {
    rows[a] |= uint16_t(1 << b);
    rows[b] |= uint16_t(1 << a);
  }
  ++matrixGeneration_;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return !(Matrix()[a] & (1 << b));
}

int Physics2D::CollisionMask(int layer) {
  return ValidLayer(layer) ? Matrix()[layer] : 0;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D closest;
  Engine* engine = Engine::Current();
  // Written as a negated comparison so that a NaN distance is turned away too.
  if (!engine || !(distance > 0.0f)) return closest;
  Vector2 unit = direction.Normalized();
  if (unit == Vector2{}) {
    Log::Error("Ray cast from ({0}, {1}) not made: its direction is zero", origin.x, origin.y);
    return closest;
  }
  for (Scene* scene : engine->loadedScenes()) {
    PhysicsWorld* world = scene->FindExtension<PhysicsWorld>();
    if (!world) continue;
    RaycastHit2D hit = world->Raycast(origin, unit, distance, layerMask);
    if (hit && (!closest || hit.distance < closest.distance)) closest = hit;
  }
  return closest;
}

}  // namespace engine
