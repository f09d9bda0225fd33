/*
 * The inner view works on a copy, so whatever it writes to a block besides the two texture bounds
 * never reaches the caller.
 */
#include "presentation/sheet_front_view.h"

namespace glacium {

std::size_t SheetFrontView::CalvingFront(const std::vector<IceBlock>& iceBlocks) {
  std::size_t i = 0;
  while (i < iceBlocks.size() && !iceBlocks[i].isBerg) ++i;
  return i;
}

void SheetFrontView::UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) {
  if (!inner) return;
  const std::size_t kept = CalvingFront(iceBlocks);
  sheet_.assign(iceBlocks.begin(), iceBlocks.begin() + long(kept));
  inner->UpdateView(sheet_, bedrock);
  // The copy starts at block 0, so an index means the same block in both lists.
  for (std::size_t i = 0; i < kept; ++i) {
    iceBlocks[i].minimumUV1 = sheet_[i].minimumUV1;
    iceBlocks[i].minimumUV2 = sheet_[i].minimumUV2;
  }
}

}  // namespace glacium
