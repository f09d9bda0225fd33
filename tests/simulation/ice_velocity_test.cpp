#include "simulation/ice_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

using testing::MakeBlock;

using testing::Flat;

/// Side rock far below every block: no wall contact.
Flat NoSideRock() {
  return Flat(-1000.0f);
}

class IceVelocityTest : public ::testing::Test {};

TEST_F(IceVelocityTest, EmptySheetWithDriverDefaults) {
  IceVelocity::CalCoefficients({}, 0.2f, 0.2f, 1.0f, NoSideRock());
  EXPECT_EQ(IceVelocity::GroundingLineX(), 16.0f);
  const auto& a = *IceVelocity::GroundedCoefficients();
  const auto& b = *IceVelocity::FloatingCoefficients();
  EXPECT_FLOAT_EQ(a[0], 0.5f);
  EXPECT_EQ(a[1], 0.0f);
  EXPECT_FLOAT_EQ(a[2], 400.5f / 256.0f);
  EXPECT_FLOAT_EQ(b[0], 401.0f);
  EXPECT_FLOAT_EQ(b[1], 8.0f);
  // (8 - 16.001 * 0.1 / 0.2) / (-2 * 17)
  EXPECT_FLOAT_EQ(b[2], (8.0f - 16.001f * 0.5f) / -34.0f);
}

TEST_F(IceVelocityTest, StandardProfileBranchesAndClamps) {
  IceVelocity::CalCoefficients({}, 0.2f, 0.2f, 1.0f, NoSideRock());
  struct Case {
    float x, expected;
  } cases[] = {
      {-5.0f, 1.0f},
      {0.0f, 1.0f},  // exactly 1 at the divide, not a0
      {8.0f, 0.5f + 400.5f / 256.0f * 64.0f},
      {16.0f, 401.0f},  // at the grounding line: the floating branch, b0
      {17.0f, 401.0f + 8.0f + (8.0f - 16.001f * 0.5f) / -34.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(IceVelocity::GetVelocityAtXPos(c.x), c.expected) << c.x;

  // Negative quadratic terms are clamped: never below a0 on grounded, b0 on floating ice.
  IceBlock thin = MakeBlock(0.0f, 20.0f, 0.0f, 5.0f);  // grounded, thickness 0
  thin.grounded = true;
  std::vector<IceBlock> sheet = {thin, MakeBlock(20.0f, 100.0f, 50.0f, -1000.0f)};
  IceVelocity::CalCoefficients(sheet, 0.2f, 0.2f, 1.0f, NoSideRock());
  const auto& b = *IceVelocity::FloatingCoefficients();
  ASSERT_GT(b[1], 0.0f);
  float far = IceVelocity::GroundingLineX() + 10.0f * b[1] / -b[2];
  EXPECT_EQ(IceVelocity::GetVelocityAtXPos(far), b[0]);
}

TEST_F(IceVelocityTest, StandardGroundingLineIsTheLastGroundedBlockButNotWestOf16) {
  std::vector<IceBlock> sheet = {MakeBlock(0.0f, 5.0f, 10.0f, 1.0f),
                                 MakeBlock(5.0f, 10.0f, 10.0f, 1.0f),
                                 MakeBlock(10.0f, 30.0f, 1.0f, -100.0f)};
  IceVelocity::CalCoefficients(sheet, 0.2f, 0.2f, 1.0f, NoSideRock());
  EXPECT_EQ(IceVelocity::GroundingLineX(), 16.0f);  // grounded ice ends at 10

  sheet[2] = MakeBlock(10.0f, 30.0f, 10.0f, 1.0f);
  IceVelocity::CalCoefficients(sheet, 0.2f, 0.2f, 1.0f, NoSideRock());
  EXPECT_EQ(IceVelocity::GroundingLineX(), 30.0f);

  // No grounded block: the line stays where the last fit put it.
  std::vector<IceBlock> afloat = {MakeBlock(0.0f, 5.0f, 1.0f, -100.0f)};
  IceVelocity::CalCoefficients(afloat, 0.2f, 0.2f, 1.0f, NoSideRock());
  EXPECT_EQ(IceVelocity::GroundingLineX(), 30.0f);
}

// A bare rise beyond the shelf is no grounded ice: the fit takes the line where the ice lifts off,
// not the rise with nothing on it, which would slow the flow inland.
TEST_F(IceVelocityTest, AnEmptiedBlockOnARiseIsNotTheGroundingLine) {
  std::vector<IceBlock> sheet = {
      MakeBlock(0.0f, 20.0f, 10.0f, -4.0f), MakeBlock(20.0f, 26.0f, 3.0f, -4.0f),
      MakeBlock(26.0f, 28.0f, 0.0f, 1.0f), MakeBlock(28.0f, 30.0f, 2.0f, -4.0f)};
  IceVelocity::CalCoefficients(sheet, 0.2f, 0.2f, 1.0f, NoSideRock());
  EXPECT_EQ(IceVelocity::GroundingLineX(), 20.0f);
  const float fitWithBareRise = IceVelocity::GetVelocityAtXPos(10.0f);
  sheet.erase(sheet.begin() + 2);
  IceVelocity::Reset();
  IceVelocity::CalCoefficients(sheet, 0.2f, 0.2f, 1.0f, NoSideRock());
  EXPECT_EQ(IceVelocity::GetVelocityAtXPos(10.0f), fitWithBareRise);

  // Nor does bare land beyond a Greenland glacier's end move its line seawards.
  IceVelocity::Reset();
  std::vector<IceBlock> onLand = {MakeBlock(0.0f, 20.0f, 5.0f, 2.0f),
                                  MakeBlock(20.0f, 40.0f, 0.0f, 2.0f)};
  IceVelocity::CalCoefficientGreenland(onLand, 0.2f, 0.2f, 1.0f, NoSideRock(), 1.0f, 1.5f);
  EXPECT_EQ(IceVelocity::GroundingLineX(), 20.0f);
}

TEST_F(IceVelocityTest, WallContactSumsFromTheGroundingBlockOrOverAllWhenNoneIsGrounded) {
  // Floating block: elevation 0.1, base -0.9; side rock at 0 leaves 0.9 of it below the rock.
  std::vector<IceBlock> afloat = {MakeBlock(0.0f, 2.0f, 1.0f, -100.0f),
                                  MakeBlock(2.0f, 4.0f, 1.0f, -100.0f)};
  IceVelocity::CalCoefficients(afloat, 0.2f, 0.2f, 1.0f, Flat(0.0f));
  float wall = 1.0f + (0.9f * 2.0f + 0.9f * 2.0f);
  float c = std::min(1.0f, 0.1f * 1.0f * 100.0f / (16.0f * 0.2f));
  float a0 = c + 0.5f;
  float rise = a0 + 16.0f / (0.2f * 0.2f * wall);
  EXPECT_FLOAT_EQ((*IceVelocity::GroundedCoefficients())[2], rise / 256.0f);
  EXPECT_FLOAT_EQ((*IceVelocity::FloatingCoefficients())[1], 1.0f * 0.1f / (wall * 0.2f));
}

// Whole fits of hand-built sheets, the expected numbers worked out by hand.
TEST_F(IceVelocityTest, StandardFitOfHandBuiltSheets) {
  struct Case {
    const char* name;
    std::vector<IceBlock> sheet;
    float siderock;
    IceVelocity::Coefficients grounded, floating;
  } cases[] = {
      // Grounded on beds 2 and 0, then a shelf over deep water; side rock at 5. Means 7 and 5.25
      // put c at its cap of 1. Wall contact from the grounding block (1) on: 5 * 4 + 6 * 12 +
      // 4 * 10 = 132, so W = 133 (the first block's 3 * 4 would make it 145). Grounding
      // thickness 8, front at 30 with thickness 4.
      {"grounded sheet with a shelf",
       {MakeBlock(0, 4, 10, 2), MakeBlock(4, 8, 8, 0), MakeBlock(8, 20, 6, -100),
        MakeBlock(20, 30, 4, -100)},
       5.0f,
       {1.5f, 0.0f, 0.0117334352f},
       {4.5037594f, 0.0150375940f, 0.000250689223f}},
      // A thin shelf alone: mean thickness (0.2 + 0.4 + 0.3) / 3 = 0.3, mean elevation 0.03, so
      // c = 0.03 * 0.3 * 100 / (16 * 0.2) = 0.28125 and a0 = 0.78125; grounding thickness 16.
      {"thin shelf, nothing grounded",
       {MakeBlock(0, 2, 0.2f, -100), MakeBlock(2, 4, 0.4f, -100), MakeBlock(4, 6, 0.3f, -100)},
       -1000.0f,
       {0.78125f, 0.0f, 400.78125f / 256.0f},
       {401.5625f, 0.15f, (0.15f - 8.0005f) / -34.0f}},
  };
  for (const Case& c : cases) {
    IceVelocity::Reset();
    IceVelocity::CalCoefficients(c.sheet, 0.2f, 0.2f, 1.0f, Flat(c.siderock));
    EXPECT_EQ(IceVelocity::GroundingLineX(), 16.0f) << c.name;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR((*IceVelocity::GroundedCoefficients())[k], c.grounded[k],
                  1e-5f * std::fabs(c.grounded[k]))
          << c.name << " a" << k;
      EXPECT_NEAR((*IceVelocity::FloatingCoefficients())[k], c.floating[k],
                  1e-5f * std::fabs(c.floating[k]))
          << c.name << " b" << k;
    }
  }
}

TEST_F(IceVelocityTest, GreenlandGroundingLineOnlyMovesSeawards) {
  std::vector<IceBlock> sheet = {MakeBlock(0.0f, 200.0f, 10.0f, 1.0f)};
  IceVelocity::CalCoefficientGreenland(sheet, 0.2f, 0.2f, 1.0f, NoSideRock(), 1.0f, 1.5f);
  EXPECT_EQ(IceVelocity::GroundingLineX(), 200.0f);
  sheet[0] = MakeBlock(0.0f, 150.0f, 10.0f, 1.0f);
  IceVelocity::CalCoefficientGreenland(sheet, 0.2f, 0.2f, 1.0f, NoSideRock(), 1.0f, 1.5f);
  EXPECT_EQ(IceVelocity::GroundingLineX(), 200.0f);
  EXPECT_FLOAT_EQ(IceVelocity::GetVelocityAtXPosGreenland(100.0f), 1.0f + 1.5f * 0.25f);
  EXPECT_EQ(IceVelocity::GetVelocityAtXPosGreenland(-3.0f), 1.0f);  // the sliding velocity
}

TEST_F(IceVelocityTest, GreenlandFitLeavesTheFloatingCoefficients) {
  IceVelocity::CalCoefficients({}, 0.2f, 0.2f, 1.0f, NoSideRock());
  auto before = *IceVelocity::FloatingCoefficients();
  IceVelocity::CalCoefficientGreenland({}, 0.2f, 0.2f, 1.0f, NoSideRock(), 2.0f, 3.0f);
  EXPECT_EQ(*IceVelocity::FloatingCoefficients(), before);
  EXPECT_EQ((*IceVelocity::GroundedCoefficients())[0], 2.0f);
}

}  // namespace
}  // namespace glacium
