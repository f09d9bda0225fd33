/*
 * Spawns pickups of one value and replaces them as they are collected. SpawnPickup() chooses a
 * position and Place() creates the pickup with a callback into PickupCollected(), which updates
 * the totals, drops collected entries and spawns again. Distance checks go through the registry
 * shared by all managers, while removal touches only this manager's own list.
 */
#include "creatures/pickup_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace glacium {

namespace {

// Only reserves space; the list may grow beyond it.
constexpr std::size_t kPickupCapacity = 3;
// How far each part of the rectangle reaches past its middle for a new random position.
constexpr float kSpawnReach = 5.0f;
constexpr float kPlacementOffset = 5.0f;

}  // namespace

PickupManager::PickupManager(std::int32_t value_, engine::Vector2 minSpawnPoint_,
                             engine::Vector2 maxSpawnPoint_,
                             std::vector<engine::Vector3> allowedPickupLocations_,
                             const engine::Template& pickupTemplate_)
    : value(value_),
      minSpawnPoint(minSpawnPoint_),
      maxSpawnPoint(maxSpawnPoint_),
      midXPoint((minSpawnPoint_.x + maxSpawnPoint_.x) / 2.0f),
      allowedPickupLocations(std::move(allowedPickupLocations_)),
      pickupTemplate(pickupTemplate_) {
  pickupList.reserve(kPickupCapacity);
}

float PickupManager::Uniform(float a, float b) {
  return engine::Random::Range(std::min(a, b), std::max(a, b));
}

engine::Vector3 PickupManager::RandomPosition(float reach) const {
  // For x from 0 to 20 and reach 5, the left part is 0 to 15 and the right part 5 to 20, so they
  // overlap around the middle.
  float x = spawnLeftSide ? Uniform(minSpawnPoint.x, midXPoint + reach)
                          : Uniform(midXPoint - reach, maxSpawnPoint.x);
  float y = Uniform(minSpawnPoint.y, maxSpawnPoint.y);
  return {x, y, pickupTemplate.position().z};
}

engine::Vector3 PickupManager::AllowedPosition() const {
  // Relies on the integer range leaving out its upper bound: three entries give 0 to 2.
  int index = engine::Random::Range(0, int(allowedPickupLocations.size()));
  return allowedPickupLocations[std::size_t(index)];
}

void PickupManager::SpawnPickup(bool spawnAnywhereInRange) {
  engine::Vector3 position;
  if (spawnAnywhereInRange || allowedPickupLocations.empty()) {
    position = OffsetPosition(RandomPosition(kSpawnReach), kPlacementOffset);
  } else {
    position = AllowedPosition();
  }
  spawnLeftSide = !spawnLeftSide;
  Place(position);
}

engine::Vector3 PickupManager::OffsetPosition(engine::Vector3 position, float offsetX) {
  int tries = 0;
  // The second roll is not checked again, so it may still land near a pickup. `offsetX` also
  // serves as its reach past the middle.
  if (Pickup::PickupNearTargetPos(position, offsetX) && tries < RANDOM_PLACEMENT_TRIES) {
    position = RandomPosition(offsetX);
    engine::Log::Info("[PICKUP MANAGER] Pickup {0} trying placement at: {1}. Try: {2}",
                      pickupTemplate.name(), position.x, tries);
    spawnLeftSide = !spawnLeftSide;
    ++tries;
  }
  engine::Log::Info("[PICKUP MANAGER] Pickup placed: {0}. It took {1} tries", pickupTemplate.name(),
                    tries);
  return position;
}

engine::Vector3 PickupManager::ValidatePosition(engine::Vector3 position, float offsetX) {
  std::shared_ptr<Pickup> nearest;
  // The given position only selects the nearest pickup; once one exists, the result is a fresh
  // roll.
  if (!Pickup::NearestRegisteredPickup(position, nearest)) return position;
  float n = nearest->Position().x;
  float leftRoom = std::fabs((n - offsetX) - minSpawnPoint.x);
  float rightRoom = std::fabs(maxSpawnPoint.x - n + offsetX);
  float x = 0.0f;
  if (leftRoom > rightRoom) {
    spawnLeftSide = true;
    x = Uniform(minSpawnPoint.x, n - offsetX);
  } else {
    spawnLeftSide = false;
    x = Uniform(n + offsetX, maxSpawnPoint.x);
  }
  float y = Uniform(minSpawnPoint.y, maxSpawnPoint.y);
  float previousX = previouslyCollectedPosition.x;
  // With the last collected x at 10 and offset 5, a roll of 8 moves to 3 and a roll of 10 moves to
  // 15, so the gap is at least the offset.
  if (std::fabs(x - previousX) < offsetX) x = x < previousX ? x - offsetX : x + offsetX;
  return {x, y, pickupTemplate.position().z};
}

void PickupManager::Place(engine::Vector3 position) {
  // The callback holds a raw `this`, so it tests the token, which expires with the manager.
  std::weak_ptr<char> alive = life;
  pickupList.push_back(Pickup::Create(value, pickupTemplate, position, [this, alive] {
    if (!alive.expired()) PickupCollected();
  }));
}

void PickupManager::PickupCollected() {
  ++numberCollected;
  totalScore += value;
  RemoveCollected(true);
  SpawnPickup(true);
}

bool PickupManager::RemoveCollected(bool rememberPosition) {
  bool any = false;
  // Walking backwards keeps the indices still to visit valid after an erase. If entries 0 and 2
  // are both collected, the position remembered is that of entry 0.
  for (std::size_t i = pickupList.size(); i-- > 0;) {
    std::shared_ptr<Pickup> pickup = pickupList[i];
    if (!pickup->Collected()) continue;
    if (rememberPosition) previouslyCollectedPosition = pickup->Position();
    pickup->Destroy();
    pickupList.erase(pickupList.begin() + std::ptrdiff_t(i));
    any = true;
  }
  return any;
}

void PickupManager::Clear() {
  for (const auto& pickup : pickupList) pickup->Destroy();
  pickupList.clear();
}

// Leaves the count and total score alone, and places a single replacement even if several were
// removed.
bool PickupManager::CheckIfPickupCollected() {
  bool any = RemoveCollected(false);
  if (any) SpawnPickup(true);
  return any;
}

// Positions are used without a distance check, and the side for the next random spawn does not
// change.
void PickupManager::SpawnPickups(const std::vector<engine::Vector3>& pickupLocations) {
  for (engine::Vector3 position : pickupLocations) Place(position);
}

}  // namespace glacium
