#pragma once

#include "engine/core/component.h"

namespace glacium {

/// Frees the pictures that nothing shows any more when its scene is created, so a phone does
/// not carry every scene's art along.
class MemoryCleaner : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace glacium
