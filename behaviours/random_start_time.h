#pragma once

#include "engine/core/component.h"

namespace glacium {

/// Replays, when started, the state its animator's layer `_layerIndex` is playing from a random
/// point of it. Belongs on an object with an animator.
class RandomStartTime : public engine::Component {
 public:
  /// Layer whose default state is replayed.
  int _layerIndex = 0;

  void Start() override;
};

}  // namespace glacium
