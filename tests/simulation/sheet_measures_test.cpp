#include "simulation/sheet_measures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "sheet_fixture.h"

namespace glacium {
namespace {

using testing::Flat;
using testing::MakeBlock;

/// On a bed 4 below the sea: two grounded blocks, a floating one and a berg beyond a gap.
std::vector<IceBlock> SmallSheet() {
  std::vector<IceBlock> sheet{MakeBlock(0, 2, 10, -4), MakeBlock(2, 4, 5, -4),
                              MakeBlock(4, 6, 3, -4), MakeBlock(7, 8, 0.5f, -4)};
  sheet[3].isBerg = true;
  return sheet;
}

TEST(SheetMeasures, VolumeCountsTheSheetButNotItsBergs) {
  // 10 x 2 + 5 x 2 + 3 x 2; the berg has left the sheet.
  EXPECT_FLOAT_EQ(SheetMeasures::IceVolume(SmallSheet()), 36.0f);
  EXPECT_EQ(SheetMeasures::IceVolume({}), 0.0f);
}

TEST(SheetMeasures, VolumeAboveFloatationCountsOnlyGroundedIceAboveItsFloatingThickness) {
  // Ice 4 / 0.9 thick would just float on a bed 4 deep: (10 - 4.444) x 2 + (5 - 4.444) x 2.
  EXPECT_NEAR(SheetMeasures::VolumeAboveFloatation(SmallSheet(), Flat(-4)), 12.222f, 1e-3f);
  // On land above the sea every bit of the ice counts.
  EXPECT_FLOAT_EQ(SheetMeasures::VolumeAboveFloatation({MakeBlock(0, 1, 3, 2)}, Flat(2)), 3.0f);
}

TEST(SheetMeasures, SeaLevelRisesWithLostGroundedIceSpreadOverTheOcean) {
  // 100 of ice above floatation is 90 of water over an ocean 1000 wide.
  EXPECT_FLOAT_EQ(SheetMeasures::SeaLevelChange(100.0f, 0.0f), 0.09f);
  EXPECT_FLOAT_EQ(SheetMeasures::SeaLevelChange(0.0f, 100.0f), -0.09f);
  EXPECT_EQ(SheetMeasures::SeaLevelChange(12.0f, 12.0f), 0.0f);
}

TEST(SheetMeasures, GroundingLineIsTheFirstPlaceTheIceLiftsOff) {
  struct Case {
    const char* sheet;
    std::vector<IceBlock> blocks;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {"grounded then floating", SmallSheet(), 4.0f},
      {"all grounded", {MakeBlock(0, 2, 10, -4), MakeBlock(2, 4, 5, -4)}, std::nullopt},
      {"all floating", {MakeBlock(0, 2, 3, -4), MakeBlock(2, 4, 3, -4)}, std::nullopt},
      {"one block", {MakeBlock(0, 2, 10, -4)}, std::nullopt},
      {"empty", {}, std::nullopt},
      {"grounds again on an island",
       {MakeBlock(0, 2, 10, -4), MakeBlock(2, 4, 3, -4), MakeBlock(4, 6, 3, 1),
        MakeBlock(6, 8, 3, -4)},
       2.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SheetMeasures::GroundingLineX(c.blocks), c.expected) << c.sheet;
}

// A block the ice has left is open bed or open water: it is neither grounded nor floating ice.
TEST(SheetMeasures, EmptiedBlocksAreNotIce) {
  struct Case {
    const char* sheet;
    std::vector<IceBlock> blocks;
    std::optional<float> groundingLine;
    float volume;
    float aboveFloatation;
  };
  // Grounded ice on a bed 4 deep, 10 thick: (10 - 4 / 0.9) x 2 above floatation.
  const float deepAbove = (10.0f - 4.0f / 0.9f) * 2.0f;
  const Case cases[] = {
      {"a bare rise beyond the shelf",
       {MakeBlock(0, 2, 10, -4), MakeBlock(2, 4, 3, -4), MakeBlock(4, 6, 0, 1),
        MakeBlock(6, 8, 2, -4)},
       2.0f,
       30.0f,
       deepAbove},
      {"ice that ends on land, bare land and then the sea",
       {MakeBlock(0, 2, 3, 1), MakeBlock(2, 4, 0, 1), MakeBlock(4, 6, 0, -4)},
       std::nullopt,
       6.0f,
       6.0f},
      {"a grounded cliff straight into open water",
       {MakeBlock(0, 2, 10, -4), MakeBlock(2, 4, 0, -4)},
       2.0f,
       20.0f,
       deepAbove},
      {"a bare gap on land before the ice reaches the sea",
       {MakeBlock(0, 2, 3, 1), MakeBlock(2, 4, 0, 1), MakeBlock(4, 6, 10, -4),
        MakeBlock(6, 8, 3, -4)},
       6.0f,
       32.0f,
       6.0f + deepAbove},
  };
  for (const Case& c : cases) {
    for (const IceBlock& block : c.blocks) {
      if (block.thickness == 0.0f) {
        EXPECT_FALSE(block.grounded) << c.sheet;
        EXPECT_FALSE(block.Floating()) << c.sheet;
      }
    }
    EXPECT_EQ(SheetMeasures::GroundingLineX(c.blocks), c.groundingLine) << c.sheet;
    EXPECT_FLOAT_EQ(SheetMeasures::IceVolume(c.blocks), c.volume) << c.sheet;
    // Each block sits on a flat bed of its own; a grounded or bare block's base is that bed.
    float above = 0.0f;
    for (const IceBlock& block : c.blocks)
      above +=
          SheetMeasures::VolumeAboveFloatation({block}, Flat(block.elevation - block.thickness));
    EXPECT_NEAR(above, c.aboveFloatation, 1e-4f) << c.sheet;
  }
}

TEST(SheetMeasures, IceMeltedOffLandRaisesTheSeaByAllOfIt) {
  // Ice 3 thick over 2 of land, all of it above floatation, melts to nothing.
  std::vector<IceBlock> before{MakeBlock(0, 2, 3, 1)};
  std::vector<IceBlock> after{MakeBlock(0, 2, 0, 1)};
  const float start = SheetMeasures::VolumeAboveFloatation(before, Flat(1));
  const float now = SheetMeasures::VolumeAboveFloatation(after, Flat(1));
  EXPECT_FLOAT_EQ(start, 6.0f);
  EXPECT_EQ(now, 0.0f);
  EXPECT_FLOAT_EQ(SheetMeasures::SeaLevelChange(start, now), 6.0f * 0.9f / 1000.0f);
}

TEST(SheetMeasures, ProbeReadsTheBlockUnderIt) {
  std::vector<IceBlock> sheet = SmallSheet();
  std::optional<SheetMeasures::ProbeReading> grounded = SheetMeasures::Probe(sheet, 1.0f);
  ASSERT_TRUE(grounded);
  EXPECT_FLOAT_EQ(grounded->thickness, 10.0f);
  EXPECT_FLOAT_EQ(grounded->surface, 6.0f);
  EXPECT_TRUE(grounded->grounded);

  std::optional<SheetMeasures::ProbeReading> floating = SheetMeasures::Probe(sheet, 5.0f);
  ASSERT_TRUE(floating);
  EXPECT_FLOAT_EQ(floating->thickness, 3.0f);
  EXPECT_FLOAT_EQ(floating->surface, 0.3f) << "a tenth of floating ice stands above the sea";
  EXPECT_FALSE(floating->grounded);

  ASSERT_TRUE(SheetMeasures::Probe(sheet, 2.0f));
  EXPECT_FLOAT_EQ(SheetMeasures::Probe(sheet, 2.0f)->thickness, 5.0f)
      << "a west wall belongs to its block";
  EXPECT_FALSE(SheetMeasures::Probe(sheet, 6.5f)) << "open water between sheet and berg";
  EXPECT_FALSE(SheetMeasures::Probe(sheet, -1.0f));
  EXPECT_FALSE(SheetMeasures::Probe({}, 1.0f));
}

}  // namespace
}  // namespace glacium
