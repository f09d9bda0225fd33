#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "simulation/ice_sheet_view.h"

namespace glacium {

/// Hands another view only the sheet up to its calving front (the blocks before the first
/// berg), so the ice that has broken off is left to the berg view and is not drawn as a row of
/// slabs. The texture bounds the inner view writes are copied back to the driver's blocks.
class SheetFrontView : public IceSheetView {
 public:
  /// The view that draws the sheet.
  engine::Ref<IceSheetView> inner;

  /// Position of the first berg, or the block count when none has calved.
  static std::size_t CalvingFront(const std::vector<IceBlock>& iceBlocks);
  void UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) override;

 private:
  std::vector<IceBlock> sheet_;
};

}  // namespace glacium
