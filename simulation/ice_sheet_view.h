#pragma once

#include <vector>

#include "engine/core/component.h"
#include "simulation/height_lookup.h"
#include "simulation/ice_block.h"

namespace glacium {

/// A component drawn from the ice sheet. The driver calls `UpdateView` after every model step,
/// so the model needs no presentation code of its own.
class IceSheetView : public engine::Component {
 public:
  /// Redraws from the driver's blocks (divide first) and its bedrock lookup; may write only the
  /// blocks' texture bounds `minimumUV1` and `minimumUV2`.
  virtual void UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) = 0;
};

}  // namespace glacium
