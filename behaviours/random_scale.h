#pragma once

#include "engine/core/component.h"

namespace glacium {

/// Gives its object a random local scale at creation: x and y each in [0.7, 1.3], z 1. The scale
/// comes from the decoration stream, so it is for objects whose size decides nothing (no collider).
class RandomScale : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace glacium
