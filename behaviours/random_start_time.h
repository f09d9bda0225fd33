#pragma once

#include "engine/core/component.h"

namespace glacium {

/// Replays, when started, the state its animator's layer `_layerIndex` is playing from a random
/// point of it. Belongs on an object with an animator. The point comes from the game's stream: the
/// idle animations of pickups and hazards scale their triggers, so the phase decides when a rider
/// touches one.
class RandomStartTime : public engine::Component {
 public:
  /// Layer whose default state is replayed.
  int _layerIndex = 0;

  void Start() override;
};

}  // namespace glacium
