#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector3.h"
#include "simulation/height_lookup.h"
#include "simulation/ice_block.h"

namespace glacium {

class Pickup;

/// Sits on a pickup's copy and keeps it out of the ice: where the sheet has grown over the spot
/// the pickup was placed at, it shows on the ice surface, where riders pass. A hazard under a
/// floating shelf with water beneath swims under the shelf instead, so a thick shelf shields
/// the riders rather than lining their path with seals. When the ice leaves, the pickup goes
/// back to its place.
class PickupIceLift : public engine::Component {
 public:
  /// How the pickup's trigger sits around the object's position, in world units.
  struct Extent {
    /// Height of the trigger's centre above the position.
    float centerOffset = 0.0f;
    /// Half the trigger's height.
    float halfHeight = 0.0f;
  };

  /// The pickup whose copy this is; held weakly, the record may go first.
  std::weak_ptr<Pickup> pickup;

  /// The height at which a pickup placed at `placed` shows over the sheet `blocks`: its own
  /// height unless the centre of its trigger lies inside the ice of the block over its x; then
  /// resting on that block's surface, or, for a `hazard` under floating ice with room for it
  /// above `bedrock`, just under the ice.
  static float ShownHeight(engine::Vector3 placed, bool hazard, Extent extent,
                           const std::vector<IceBlock>& blocks, const HeightLookup& bedrock);

  /// Measures the trigger.
  void Start() override;
  /// Follows the sheet of the game manager's driver; nothing without one.
  void Update() override;

 private:
  Extent extent_;
};

}  // namespace glacium
