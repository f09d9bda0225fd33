/*
 * Checks a view that passes only the unbroken part of the sheet, up to the first berg, on to an
 * inner view. The front index is tested on small made-up sheets. Then a recording inner view shows
 * which blocks it was handed and whether what it writes to them gets back to the caller's vector.
 */
#include "presentation/sheet_front_view.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

/// Sets a texture bound on every block it is handed and remembers how many there were.
class MarkingView : public IceSheetView {
 public:
  std::size_t seen = 0;
  void UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup&) override {
    seen = iceBlocks.size();
    for (IceBlock& block : iceBlocks) block.minimumUV2 = 0.5f;
  }
};

// Lays blocks of width 1 end to end from x = 0, one for each flag, so the position in the list is
// the block's index.
std::vector<IceBlock> Sheet(std::initializer_list<bool> bergs) {
  std::vector<IceBlock> sheet;
  float x = 0.0f;
  for (bool berg : bergs) {
    sheet.push_back(testing::MakeBlock(x, x + 1, 2, -4));
    sheet.back().isBerg = berg;
    x += 1;
  }
  return sheet;
}

// Without a berg the front is the number of blocks, and so 0 for an empty sheet; blocks before the
// index are always the ones to draw.
TEST(SheetFrontView, CalvingFrontIsTheFirstBerg) {
  EXPECT_EQ(SheetFrontView::CalvingFront(Sheet({false, false, true, false, true})), 2u);
  EXPECT_EQ(SheetFrontView::CalvingFront(Sheet({false, false})), 2u) << "none calved";
  EXPECT_EQ(SheetFrontView::CalvingFront(Sheet({true, false})), 0u);
  EXPECT_EQ(SheetFrontView::CalvingFront({}), 0u);
}

TEST(SheetFrontView, InnerViewDrawsTheSheetOnlyAndItsBoundsReachTheDriversBlocks) {
  engine::Engine engine;
  engine::GameObject* object = engine.activeScene().CreateGameObject("Ice");
  auto* inner = object->AddComponent<MarkingView>();
  auto* front = object->AddComponent<SheetFrontView>();
  front->inner = engine::Ref<IceSheetView>(inner);
  // The berg at index 3 ends the sheet, so the unbroken block behind it at index 4 is left out as
  // well and the inner view sees 3.
  std::vector<IceBlock> sheet = Sheet({false, false, false, true, false});
  front->UpdateView(sheet, testing::Flat(-4));
  EXPECT_EQ(inner->seen, 3u);
  EXPECT_EQ(sheet[2].minimumUV2, 0.5f);
  EXPECT_EQ(sheet[3].minimumUV2, -1.0f) << "the berg is not the sheet view's";
}

}  // namespace
}  // namespace glacium
