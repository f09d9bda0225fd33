#pragma once

#include <memory>

#include "engine/core/component.h"

namespace glacium {

class Pickup;

/// Sits on a pickup's copy and takes the pickup out of the process-wide registry when the copy
/// goes, so pickups of a scene that has ended no longer steer the placement of later ones.
class PickupRegistration : public engine::Component {
 public:
  /// The pickup whose copy this is; held weakly, the record may go first.
  std::weak_ptr<Pickup> pickup;

  void OnDestroy() override;
};

}  // namespace glacium
