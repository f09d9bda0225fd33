#include "simulation/ice_block.h"

#include <gtest/gtest.h>

#include "simulation/glacium_system.h"
#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

using testing::Flat;

TEST(IceBlock, NewBlockHasTheDefaults) {
  IceBlock b;
  EXPECT_EQ(b.thickness, 0.0f);
  EXPECT_FALSE(b.grounded);
  EXPECT_EQ(b.minimumUV1, -1.0f);
  EXPECT_EQ(b.minimumUV2, -1.0f);
  EXPECT_EQ(b.minimumThickness, 0.1f);
  EXPECT_EQ(GlaciumSystem::FLOAT_RATIO, 0.1f);
  EXPECT_EQ(GlaciumSystem::CALVING_THRESHOLD, 1.0f);
}

TEST(IceBlock, SurfaceFloatsAtEqualityAndOtherwiseTakesTheHigherHeight) {
  struct Case {
    float bed, thickness, elevation;
    bool grounded;
  } cases[] = {
      {-9.0f, 10.0f, 1.0f, false},  // 1 grounded vs 1 floating: equal, so it floats
      {-8.0f, 10.0f, 2.0f, true},  {-20.0f, 10.0f, 1.0f, false}, {3.0f, 2.0f, 5.0f, true},
      {0.0f, 0.0f, 0.0f, false},  // nothing on a bed at sea level: equal heights, floating
      {3.0f, 0.0f, 3.0f, false},  // nothing on land: bare bed, not grounded ice
  };
  for (const Case& c : cases) {
    IceBlock b;
    b.thickness = c.thickness;
    b.UpdateSurface(Flat(c.bed));
    EXPECT_EQ(b.elevation, c.elevation) << c.bed << " " << c.thickness;
    EXPECT_EQ(b.grounded, c.grounded) << c.bed << " " << c.thickness;
  }
}

TEST(IceBlock, CalvingAndEmptyingThresholds) {
  struct Case {
    bool grounded, willCalve;
    float thickness;
    bool isBerg, destroyFlag;
    float thicknessAfter;
  } cases[] = {
      {false, true, 1.0f, false, false, 1.0f},     // exactly the threshold stays normal
      {false, true, 0.999f, true, false, 0.999f},  // just below becomes a berg
      {false, false, 0.5f, false, false, 0.5f},    // not a candidate
      {true, true, 0.5f, false, false, 0.5f},      // grounded candidates do not calve
      {true, false, 0.1f, false, false, 0.1f},     // exactly the minimum is kept
      {true, false, 0.09f, false, true, 0.0f},     // below it: emptied, grounded or not
      {false, false, 0.09f, false, true, 0.0f},
      {false, true, 0.09f, true, true, 0.0f},  // berg and emptied in the same call
  };
  for (const Case& c : cases) {
    IceBlock b;
    b.grounded = c.grounded;
    b.willCalve = c.willCalve;
    b.thickness = c.thickness;
    b.ApplyCalving();
    EXPECT_EQ(b.isBerg, c.isBerg) << c.thickness << " grounded " << c.grounded;
    EXPECT_EQ(b.destroyFlag, c.destroyFlag) << c.thickness << " grounded " << c.grounded;
    EXPECT_EQ(b.thickness, c.thicknessAfter) << c.thickness << " grounded " << c.grounded;
  }
}

// Emptying leaves open bed or open water: the surface drops to the bed or to the sea, and only a
// block the sea reaches can still become a berg.
TEST(IceBlock, AnEmptiedBlockIsOpenBedOrOpenWater) {
  struct Case {
    const char* where;
    float bed;
    bool willCalve;
    float elevation;
    bool openToSea;
    bool isBerg;
  } cases[] = {
      {"grounded on land", 2.0f, true, 2.0f, false, false},
      {"grounded below the sea", -0.05f, false, 0.0f, true, false},
      {"floating", -4.0f, true, 0.0f, true, true},
  };
  for (const Case& c : cases) {
    IceBlock b;
    b.willCalve = c.willCalve;
    b.thickness = 0.09f;
    b.UpdateSurface(Flat(c.bed));
    b.ApplyCalving();
    EXPECT_EQ(b.thickness, 0.0f) << c.where;
    EXPECT_FALSE(b.grounded) << c.where;
    EXPECT_FALSE(b.Floating()) << c.where;
    EXPECT_FLOAT_EQ(b.elevation, c.elevation) << c.where;
    EXPECT_EQ(b.OpenToSea(), c.openToSea) << c.where;
    // The next step finds the same open bed or water, and only there a candidate calves.
    b.isBerg = false;
    b.UpdateSurface(Flat(c.bed));
    b.ApplyCalving();
    EXPECT_FALSE(b.grounded) << c.where;
    EXPECT_FLOAT_EQ(b.elevation, c.elevation) << c.where;
    EXPECT_EQ(b.isBerg, c.isBerg) << c.where;
  }
}

TEST(IceBlock, FloatingBergIsFlaggedAtTheNextCallButNotWhileGrounded) {
  IceBlock b;
  b.willCalve = true;
  b.thickness = 0.999f;
  b.ApplyCalving();
  EXPECT_TRUE(b.isBerg);
  EXPECT_FALSE(b.destroyFlag);
  b.grounded = true;
  b.ApplyCalving();
  EXPECT_FALSE(b.destroyFlag);  // a berg that grounds again is not flagged by the berg rule
  b.grounded = false;
  b.ApplyCalving();
  EXPECT_TRUE(b.isBerg);
  EXPECT_TRUE(b.destroyFlag);
}

TEST(IceBlock, SurfaceMeltFallsWithElevationAndNeverBelowZero) {
  struct Case {
    float elevation, rate, expected;
  } cases[] = {{0.0f, 0.5f, 0.5f}, {10.0f, 0.5f, 0.0f}, {2.0f, 0.5f, 0.5f - 0.002f - 0.04f}};
  for (const Case& c : cases) {
    IceBlock b;
    b.elevation = c.elevation;
    EXPECT_FLOAT_EQ(b.SurfaceMelt(c.rate), c.expected) << c.elevation;
  }
}

TEST(IceBlock, AdvectionMovesWallsAndCentreAndStretchesOverTheOldWidth) {
  IceBlock b;
  b.Init(1.0f, 0.0f, 2.0f, 4.0f, 1.0f, 2.0f, Flat(10.0f), false);
  b.Advection(0.5f, Flat(10.0f), 0.5f);
  EXPECT_FLOAT_EQ(b.westWall, 0.5f);
  EXPECT_FLOAT_EQ(b.eastWall, 3.0f);
  EXPECT_FLOAT_EQ(b.center, 1.75f);
  // s = (2 - 1) * 0.5 / 2 = 0.25; grounded, so no ocean melt
  EXPECT_FLOAT_EQ(b.thickness, 3.0f);
  EXPECT_FLOAT_EQ(b.elevation, 13.0f);
  EXPECT_TRUE(b.grounded);
}

TEST(IceBlock, StretchLimitsAndCompression) {
  struct Case {
    float vw, ve, thicknessAfter;
    bool destroyFlag;
  } cases[] = {
      {0.0f, 2.0f, 0.0f, true},   // stretch equal to the width empties it
      {0.0f, 10.0f, 0.0f, true},  // larger: still only to zero
      {1.0f, 0.0f, 3.0f, false},  // compression thickens: s = -0.5
  };
  for (const Case& c : cases) {
    IceBlock b;
    b.Init(1.0f, 0.0f, 2.0f, 2.0f, c.vw, c.ve, Flat(5.0f), false);
    b.Advection(1.0f, Flat(5.0f), 0.0f);
    EXPECT_FLOAT_EQ(b.thickness, c.thicknessAfter) << c.ve;
    EXPECT_EQ(b.destroyFlag, c.destroyFlag) << c.ve;
  }
}

TEST(IceBlock, OceanMeltOnlyForIceThatFloatedAndAtMostAllOfIt) {
  struct Case {
    float bed, meltRate, thicknessAfter;
  } cases[] = {
      {-100.0f, 0.5f, 2.0f},  // floating: 4 * 0.5 * 1
      {-100.0f, 3.0f, 0.0f},  // melt beyond the thickness removes it all
      {5.0f, 0.5f, 4.0f},     // grounded: no ocean melt
  };
  for (const Case& c : cases) {
    IceBlock b;
    b.Init(1.0f, 0.0f, 2.0f, 4.0f, 0.0f, 0.0f, Flat(c.bed), false);
    b.Advection(1.0f, Flat(c.bed), c.meltRate);
    EXPECT_FLOAT_EQ(b.thickness, c.thicknessAfter) << c.bed << " " << c.meltRate;
  }
}

TEST(IceBlock, GreenlandAdvectionUsesTheElevationBeforeTheStep) {
  IceBlock b;
  b.Init(1.0f, 0.0f, 2.0f, 4.0f, 0.0f, 0.0f, Flat(-4.0f), false);
  ASSERT_FALSE(b.grounded);  // 0 grounded vs 0.4 floating
  ASSERT_FLOAT_EQ(b.elevation, 0.4f);
  // Surface melt at the old elevation 0.4: 0.5 - 0.0004 - 0.0016 = 0.498, then 10% ocean melt.
  b.Advection(1.0f, Flat(-4.0f), 0.1f, 0.5f);
  EXPECT_FLOAT_EQ(b.thickness, (4.0f - 0.498f) * 0.9f);
  // Surface melt larger than the ice left takes it all and empties the block.
  b.Advection(1.0f, Flat(-4.0f), 0.0f, 100.0f);
  EXPECT_EQ(b.thickness, 0.0f);
  EXPECT_TRUE(b.destroyFlag);
}

TEST(IceBlock, GreenlandSurfaceMeltComesAfterTheStretch) {
  // Grounded on a bed at -5 with its surface at 5; the east wall moves 1 faster than the west.
  IceBlock b;
  b.Init(11.0f, 10.0f, 12.0f, 10.0f, 1.0f, 2.0f, Flat(-5.0f), false);
  ASSERT_TRUE(b.grounded);
  b.Advection(0.5f, Flat(-5.0f), 0.1f, 0.5f);
  // Stretch 1 * 0.5 / 2 = 0.25 of 10 leaves 7.5; then surface melt 0.5 - 0.005 - 0.25 = 0.245
  // for half a unit of time; grounded ice has no ocean melt. Melting first would leave 7.408.
  EXPECT_FLOAT_EQ(b.thickness, 7.3775f);
  EXPECT_FLOAT_EQ(b.elevation, 2.3775f);
  EXPECT_TRUE(b.grounded);
  EXPECT_FLOAT_EQ(b.westWall, 10.5f);
  EXPECT_FLOAT_EQ(b.eastWall, 13.0f);
  EXPECT_FLOAT_EQ(b.center, 11.75f);
}

TEST(IceBlock, PostGroundingLineShrinkOnlyTouchesGroundedIce) {
  IceBlock b;
  b.thickness = 10.0f;
  b.PostGroundingLineShrink(0.25f);
  EXPECT_EQ(b.thickness, 10.0f);
  b.grounded = true;
  b.PostGroundingLineShrink(0.25f);
  EXPECT_EQ(b.thickness, 7.5f);
}

TEST(IceBlock, InitKeepsOtherFieldsAndCopyDropsTextureBounds) {
  IceBlock b;
  b.destroyFlag = true;
  b.mass = 3.0f;
  b.isBerg = true;
  b.minimumUV2 = 0.3f;
  b.Init(0.0f, -0.25f, 0.25f, 2.0f, 1.0f, 1.5f, Flat(1.0f), true);
  EXPECT_TRUE(b.destroyFlag);
  EXPECT_FALSE(b.isBerg);
  EXPECT_TRUE(b.willCalve);
  EXPECT_EQ(b.elevation, 3.0f);
  b.minimumThickness = 0.5f;
  IceBlock copy = b.Copy();
  EXPECT_EQ(copy.minimumUV2, -1.0f);
  EXPECT_EQ(copy.minimumUV1, -1.0f);
  EXPECT_EQ(copy.minimumThickness, 0.1f);
  EXPECT_EQ(copy.mass, 3.0f);
  EXPECT_TRUE(copy.destroyFlag);
  EXPECT_EQ(copy.eastVelocity, 1.5f);
  EXPECT_EQ(copy.elevation, 3.0f);
}

}  // namespace
}  // namespace glacium
