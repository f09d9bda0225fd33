/*
 * Picks a spot for the next pickup, then lets the bedrock under it choose between the land and the
 * sea template. SpawnPickup passes its candidate through ValidatePosition first and samples the
 * terrain afterwards, since the height must belong to the final x. Template and position are both
 * settled before Place is called.
 */
#include "creatures/bear_pickup_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "play/game_manager.h"

namespace glacium {

namespace {

// Each part of the rectangle reaches this far past its middle.
constexpr float kSpawnReach = 10.0f;
constexpr float kPlacementOffset = 5.0f;

}  // namespace

BearPickupManager::BearPickupManager(std::int32_t value,
                                     std::vector<engine::Vector3> allowedPickupLocations,
                                     const engine::Template& landTemplate_,
                                     const engine::Template& seaTemplate_, engine::Vector2 minPoint,
                                     engine::Vector2 maxPoint)
    : PickupManager(value, minPoint, maxPoint, std::move(allowedPickupLocations), landTemplate_),
      landTemplate(landTemplate_),
      seaTemplate(seaTemplate_) {}

void BearPickupManager::SpawnPickup(bool spawnAnywhereInRange) {
  engine::Vector3 position = spawnAnywhereInRange || allowedPickupLocations.empty()
                                 ? RandomPosition(kSpawnReach)
                                 : AllowedPosition();
  position = ValidatePosition(position, kPlacementOffset);
  GameManager* manager = GameManager::Instance();
  GlaciumSystem* driver = manager ? manager->glaciumSystem.Get() : nullptr;
  // With no driver the terrain is the lowest float, which selects the sea branch and lets the max
  // there keep the candidate's y.
  float terrain = driver ? driver->Bedrock(position.x) : std::numeric_limits<float>::lowest();
  if (terrain > SEA_LEVEL) {
    pickupTemplate = landTemplate;
    position = {position.x, terrain, landTemplate.position().z};
  } else {
    // A spot under the sea floor is raised to it: terrain -3 with y -6 gives -3, while y -1 stays.
    position.y = std::max(terrain, position.y);
    pickupTemplate = seaTemplate;
  }
  spawnLeftSide = !spawnLeftSide;
  Place(position);
}

}  // namespace glacium
