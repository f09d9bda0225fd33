/*
 * Feeds hand-made ice sheets and melt rates to the meltwater view and checks the stretches of
 * water it returns. Two tests call FindWater directly and reuse one output vector, so every call
 * has to replace what the last one left. The third goes through UpdateView, where the driver's
 * settings decide whether there is water at all.
 */
#include "presentation/meltwater_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

/// A sheet of 20 blocks on a bed at `bed`, thinning from 9 at the divide to 1.2 at its edge,
/// followed by two emptied blocks.
std::vector<IceBlock> Sheet(float bed) {
  std::vector<IceBlock> sheet;
  for (int i = 0; i < 22; ++i) {
    // Falls in a straight line: i = 0 gives 9, i = 19 gives 9 - 7.8 = 1.2. Blocks 20 and 21 get 0,
    // so the ice ends at x = 20.
    const float thickness = i < 20 ? 9.0f - 7.8f * float(i) / 19.0f : 0.0f;
    sheet.push_back(testing::MakeBlock(float(i), float(i + 1), thickness, bed));
  }
  return sheet;
}

// Sums the water lying on the ice; run-off is left out because it falls past the edge.
float WetLength(const std::vector<MeltwaterView::Stretch>& stretches) {
  float length = 0.0f;
  for (const MeltwaterView::Stretch& s : stretches)
    if (!s.runOff) length += s.x1 - s.x0;
  return length;
}

TEST(MeltwaterView, MoreMeltShowsMoreWaterOnTheSurfaceAndRunningOffItsEdge) {
  testing::Flat bed(0.5f);
  const std::vector<IceBlock> sheet = Sheet(0.5f);
  std::vector<MeltwaterView::Stretch> stretches;
  // Starts below zero so that a dry first rate, with length 0, still passes.
  float lastLength = -1.0f;
  for (float rate : {0.01f, 0.1f, 0.3f, 0.6f, 1.0f}) {
    SCOPED_TRACE(rate);
    MeltwaterView::FindWater(sheet, bed, rate, stretches);
    const float length = WetLength(stretches);
    EXPECT_GE(length, lastLength) << "more melt never shows less water";
    lastLength = length;
    for (const MeltwaterView::Stretch& s : stretches) {
      EXPECT_GE(s.wetness, MeltwaterView::LEAST_WETNESS);
      EXPECT_LE(s.wetness, 1.0f);
      // Run-off starts at the ice edge, not at a block centre, so the check below does not apply
      // to it.
      if (s.runOff) continue;
      // Water lies on the surface of the ice it melted from, between block centres.
      bool onSurface = false;
      for (const IceBlock& block : sheet)
        onSurface |= block.center == s.x0 && block.elevation == s.y0 && block.thickness > 0.0f;
      EXPECT_TRUE(onSurface) << "at x " << s.x0;
    }
  }
  MeltwaterView::FindWater(sheet, bed, 0.01f, stretches);
  EXPECT_TRUE(stretches.empty()) << "the lowest melt leaves the sheet dry";

  MeltwaterView::FindWater(sheet, bed, 1.0f, stretches);
  // Block centres run from 0.5 to 19.5, so 10 is over half of the 19 that could be wet.
  EXPECT_GT(WetLength(stretches), 10.0f) << "a warm summer wets most of the sheet";
  ASSERT_FALSE(stretches.empty());
  const MeltwaterView::Stretch& edge = stretches.back();
  EXPECT_TRUE(edge.runOff);
  EXPECT_FLOAT_EQ(edge.x0, 20.0f) << "it runs off the last block with ice";
  EXPECT_FLOAT_EQ(edge.y1, 0.5f) << "down to the ground";
}

TEST(MeltwaterView, RunOffIntoTheSeaEndsAtTheSurfaceAndBergsCarryNoStreams) {
  testing::Flat bed(-30.0f);
  std::vector<IceBlock> sheet = Sheet(-30.0f);
  // Past the calving front nothing is the sheet's surface any more.
  for (std::size_t i = 12; i < sheet.size(); ++i) sheet[i].isBerg = i == 12;
  std::vector<MeltwaterView::Stretch> stretches;
  MeltwaterView::FindWater(sheet, bed, 1.0f, stretches);
  ASSERT_FALSE(stretches.empty());
  // Block 12 is the berg and starts at x = 12. Blocks 13 to 19 still have ice and no berg flag, so
  // this also proves that the search stops at the first berg instead of skipping it.
  for (const MeltwaterView::Stretch& s : stretches) EXPECT_LE(s.x1, 12.0f);
  EXPECT_TRUE(stretches.back().runOff);
  EXPECT_FLOAT_EQ(stretches.back().y1, 0.0f) << "water falling into the sea stops at its surface";
}

TEST(MeltwaterView, OnlyAGreenlandSheetMeltsAtItsSurface) {
  engine::Engine engine;
  engine::GameObject* object = engine.activeScene().CreateGameObject("Glacium System");
  auto* driver = object->AddComponent<GlaciumSystem>();
  auto* view = object->AddComponent<MeltwaterView>();
  view->glaciumSystem = driver;
  driver->currentSurfaceMeltRate = 1.0f;
  std::vector<IceBlock> sheet = Sheet(0.5f);
  testing::Flat bed(0.5f);
  // Greenland comes last, leaving water in the view for the final check to see cleared while the
  // rate is still 1.
  for (bool greenland : {false, true}) {
    driver->greenlandMode = greenland;
    view->UpdateView(sheet, bed);
    EXPECT_EQ(view->Stretches().empty(), !greenland);
  }
  // With the control switched off the model melts at the lowest rate, and so does the view.
  driver->enableSurfaceMeltRate = false;
  view->UpdateView(sheet, bed);
  EXPECT_TRUE(view->Stretches().empty());
}

}  // namespace
}  // namespace glacium
