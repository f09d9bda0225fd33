#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace glacium {

/// Overwrites the stored star total when its scene starts (saved at once), so every level with
/// a smaller requirement opens. Per-level stars are left alone.
class StarUnlocker : public engine::Component {
 public:
  std::int32_t noOfStars = 1000;

  void Start() override;
};

}  // namespace glacium
