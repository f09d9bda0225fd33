/*
 * Builds pickups and tracks them in one shared list that owns their records and answers distance
 * queries by x. Create() ties three components to the record through weak pointers, so a scene
 * object never keeps its record alive. A penguin's touch passes the collider condition, then runs
 * CollectPickup() and the caller's method. Collection only marks and unregisters the record; a
 * later Destroy() lets the object play out its animation.
 */
#include "creatures/pickup.h"

#include <algorithm>
#include <cmath>

#include "behaviours/collider_2d_event.h"
#include "behaviours/destroy_on_animator_bool.h"
#include "creatures/pickup_ice_lift.h"
#include "creatures/pickup_registration.h"
#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/physics/layer_mask.h"
#include "play/game_manager.h"

namespace glacium {

Pickup::Pickup(std::int32_t value_, engine::Vector3 position_)
    : value(value_), position(position_) {}

std::shared_ptr<Pickup> Pickup::Create(std::int32_t value, const engine::Template& pickupTemplate,
                                       engine::Vector3 position,
                                       CollisionEventMethod collisionEventMethod) {
  std::shared_ptr<Pickup> pickup(new Pickup(value, position));
  registry().push_back(pickup);
  pickup->obj = engine::Instantiate(pickupTemplate, position, 0.0f);
  // Without an object the record stays registered at its position until CollectPickup() or
  // Destroy() is called on it.
  if (!pickup->obj) return pickup;
  // The object may outlive the record's last owner: the callbacks hold it weakly.
  std::weak_ptr<Pickup> self = pickup;
  pickup->obj->AddComponent<PickupRegistration>()->pickup = self;
  pickup->obj->AddComponent<PickupIceLift>()->pickup = self;
  auto* event = pickup->obj->AddComponent<Collider2DEvent>();
  pickup->colliderEvent = event;
  // This handler goes in ahead of the caller's: PickupManager's callback removes only pickups
  // already marked collected.
  event->triggerEnterEvent.push_back([self] {
    if (auto p = self.lock()) p->CollectPickup();
  });
  if (collisionEventMethod) event->triggerEnterEvent.push_back(std::move(collisionEventMethod));
  event->customColliderCondition.push_back([self](engine::Collider2D& collider) {
    auto p = self.lock();
    return p && p->ColliderIsPenguin(collider);
  });
  return pickup;
}

bool Pickup::PickupNearTargetPos(engine::Vector3 targetPos, float range) {
  // The comparison is strict: with range 5, a pickup at x 10 is near 14.9 but not near 15.
  return std::any_of(registry().begin(), registry().end(), [&](const auto& pickup) {
    return std::fabs(pickup->position.x - targetPos.x) < range;
  });
}

bool Pickup::NearestRegisteredPickup(engine::Vector3 targetPos,
                                     std::shared_ptr<Pickup>& nearestPickup) {
  nearestPickup = nullptr;
  float best = 0.0f;
  for (const auto& pickup : registry()) {
    float distance = std::fabs(pickup->position.x - targetPos.x);
    // The null test accepts the first pickup whatever its distance, so the starting 0 in `best` is
    // never compared.
    if (!nearestPickup || distance < best) {
      nearestPickup = pickup;
      best = distance;
    }
  }
  return nearestPickup != nullptr;
}

bool Pickup::ColliderIsPenguin(engine::Collider2D& collider) {
  engine::GameObject& other = collider.gameObject();
  bool isPenguin = other.layer() == engine::LayerMask::NameToLayer("Penguin");
  // The check has a side effect, yet still returns true, so a hazard is collected like other
  // pickups.
  if (isPenguin && value == 0) engine::Destroy(&other);
  return isPenguin;
}

void Pickup::CollectPickup() {
  if (collected) return;
  engine::Log::Info("COLLECT PICKUP!");
  if (obj) {
    if (auto* collider = obj->GetComponentInChildren<engine::Collider2D>(true))
      collider->SetEnabled(false);
  }
  if (GameManager* manager = GameManager::Instance())
    manager->ScoreSystem().AddToCurrentScore(value);
  collected = true;
  Unregister();
}

void Pickup::Destroy() {
  Unregister();
  if (!obj) return;
  if (auto* collider = obj->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
  obj->AddComponent<DestroyOnAnimatorBool>()->Init("FinishedAnimation", true);
}

// Finding no entry is harmless, so collection, Destroy() and the object's end may each call this.
// The caller must hold a shared pointer, since the erased entry could be the last owner.
void Pickup::Unregister() {
  auto& list = registry();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const auto& pickup) { return pickup.get() == this; }),
             list.end());
}

std::vector<std::shared_ptr<Pickup>>& Pickup::registry() {
  static std::vector<std::shared_ptr<Pickup>> globalPickupList;
  return globalPickupList;
}

}  // namespace glacium
