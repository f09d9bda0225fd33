/*
 * Tests the drawn outline of a berg as a function of its block, a seed and the time, with y = 0 as
 * the sea surface. Seed picks a number that stays with one block, and Outline turns it into that
 * block's own shape, so a seed that changed between frames would make the berg change shape.
 */
#include "presentation/berg_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace glacium {
namespace {

IceBlock Berg(float west, float east, float thickness) {
  IceBlock block;
  block.westWall = west;
  block.eastWall = east;
  block.center = 0.5f * (west + east);
  block.thickness = thickness;
  block.isBerg = true;
  return block;
}

std::vector<engine::Vector2> Outline(const IceBlock& block, std::uint32_t seed, float time) {
  std::vector<engine::Vector2> outline;
  BergShape::Outline(block, seed, time, outline);
  return outline;
}

TEST(BergShape, MostOfTheBodyIsUnderTheSeaAndItStaysInsideItsPiece) {
  for (std::uint32_t seed : {0u, 1u, 7u, 123456u}) {
    for (float time : {0.0f, 1.3f, 17.0f}) {
      std::vector<engine::Vector2> outline = Outline(Berg(100, 110, 4), seed, time);
      ASSERT_EQ(outline.size(), std::size_t(BergShape::OUTLINE_POINTS));
      auto [low, high] = std::minmax_element(outline.begin(), outline.end(),
                                             [](auto a, auto b) { return a.y < b.y; });
      // For a thickness of 4 the top stays below 1.4 and the lowest point is deeper than -3.2.
      EXPECT_LT(high->y, 0.35f * 4) << "seed " << seed << " time " << time;
      EXPECT_LT(low->y, -0.8f * 4) << "seed " << seed << " time " << time;
      // Strict at both walls, so the rocking never carries a point into a neighbouring piece.
      for (const engine::Vector2& p : outline) {
        EXPECT_GT(p.x, 100.0f) << "seed " << seed;
        EXPECT_LT(p.x, 110.0f) << "seed " << seed;
      }
    }
  }
}

TEST(BergShape, EachBergHasItsOwnOutlineThatMovesWithTime) {
  IceBlock block = Berg(0, 8, 2);
  // Compared exactly: the outline must not depend on earlier calls.
  std::vector<engine::Vector2> a = Outline(block, 3, 0.0f);
  EXPECT_EQ(Outline(block, 3, 0.0f), a) << "the same berg at the same time looks the same";
  EXPECT_NE(Outline(block, 4, 0.0f), a) << "another berg has another outline";
  EXPECT_NE(Outline(block, 3, 0.5f), a) << "it rocks and bobs";
}

TEST(BergShape, AThinBergIsDrawnThickEnoughToSee) {
  // Scaled by its real thickness of 0.2, the berg would reach only about 0.2 down.
  std::vector<engine::Vector2> outline = Outline(Berg(0, 4, 0.2f), 1, 0.0f);
  float low =
      std::min_element(outline.begin(), outline.end(), [](auto a, auto b) { return a.y < b.y; })->y;
  EXPECT_LT(low, -0.8f * BergShape::MIN_DRAWN_THICKNESS);
}

TEST(BergShape, SeedFollowsTheBlockIdOrItsPlaceFromTheSeawardEnd) {
  IceBlock made;
  made.id = 42;
  // With an id, the index and count do not matter.
  EXPECT_EQ(BergShape::Seed(made, 3, 10), BergShape::Seed(made, 5, 12));
  IceBlock loaded;  // from a snapshot: no id
  // Both are 7 places from the end, 10 - 3 and 11 - 4; index 4 of 10 is 6 places away and differs.
  EXPECT_EQ(BergShape::Seed(loaded, 3, 10), BergShape::Seed(loaded, 4, 11))
      << "a block entering at the divide does not change it";
  EXPECT_NE(BergShape::Seed(loaded, 3, 10), BergShape::Seed(loaded, 4, 10));
}

}  // namespace
}  // namespace glacium
