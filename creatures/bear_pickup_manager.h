#pragma once

#include <cstdint>
#include <vector>

#include "creatures/pickup_manager.h"

namespace glacium {

/// A pickup kind with a land and a sea form (bears; fish in Greenland levels): the bedrock at the
/// chosen spot decides the form, and a land pickup stands on the ground.
class BearPickupManager : public PickupManager {
 public:
  static constexpr float SEA_LEVEL = 0.0f;

  /// A manager whose current template starts as `landTemplate`.
  BearPickupManager(std::int32_t value, std::vector<engine::Vector3> allowedPickupLocations,
                    const engine::Template& landTemplate, const engine::Template& seaTemplate,
                    engine::Vector2 minPoint, engine::Vector2 maxPoint);

  /// Places one pickup clear of the nearest one in play, on land or in the sea by the bedrock of
  /// the game manager's driver (none: the sea).
  void SpawnPickup(bool spawnAnywhereInRange) override;

 private:
  engine::Template landTemplate;
  engine::Template seaTemplate;
};

}  // namespace glacium
