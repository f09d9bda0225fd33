#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/core/vector3.h"
#include "engine/physics/collider_2d.h"

namespace glacium {

class Collider2DEvent;

/// One placed pickup: a copy of its template with a trigger that a penguin collects. Pickups of
/// every kind and manager are registered process-wide while in play, so placement can keep
/// clear of them; a pickup leaves the registry when it is collected or destroyed, or when its
/// copy goes with its scene. A record stays readable after its object is gone.
class Pickup {
 public:
  /// Called after a penguin has collected the pickup.
  using CollisionEventMethod = std::function<void()>;

  /// A registered pickup of `value`: a copy of `pickupTemplate` at `position` whose trigger
  /// collects it and then calls `collisionEventMethod`, both for penguins only.
  static std::shared_ptr<Pickup> Create(std::int32_t value, const engine::Template& pickupTemplate,
                                        engine::Vector3 position,
                                        CollisionEventMethod collisionEventMethod);

  /// Whether any registered pickup lies less than `range` from `targetPos` in x.
  static bool PickupNearTargetPos(engine::Vector3 targetPos, float range);
  /// The registered pickup nearest to `targetPos` in x (the earliest on a tie), or false.
  static bool NearestRegisteredPickup(engine::Vector3 targetPos,
                                      std::shared_ptr<Pickup>& nearestPickup);
  /// Every pickup in play, oldest first.
  static const std::vector<std::shared_ptr<Pickup>>& GlobalPickupList() { return registry(); }

  /// Once: switches the trigger off, adds `Value` to the game manager's score and unregisters.
  void CollectPickup();
  /// Unregisters and hands the object over to disappear once its animation has finished.
  void Destroy();
  /// Whether `collider` belongs to a penguin; a hazard (value 0) destroys that penguin's object.
  bool ColliderIsPenguin(engine::Collider2D& collider);

  std::int32_t Value() const { return value; }
  engine::Vector3 Position() const { return position; }
  bool Collected() const { return collected; }
  /// The copy of the template, or null once it has gone.
  engine::GameObject* Object() const { return obj.Get(); }

 private:
  friend class PickupRegistration;

  Pickup(std::int32_t value, engine::Vector3 position);
  void Unregister();
  static std::vector<std::shared_ptr<Pickup>>& registry();

  std::int32_t value = 0;
  engine::Ref<engine::GameObject> obj;
  engine::Ref<Collider2DEvent> colliderEvent;
  engine::Vector3 position;
  bool collected = false;
};

}  // namespace glacium
