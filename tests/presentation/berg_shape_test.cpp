/*
 * Checks the outlines BergShape makes for floating pieces of ice, with sea level at y = 0. A block
 * first becomes a body, through Afloat for open water or InWater when the bed matters, and Outline
 * then turns the body, a seed and a time into points. The tests repeat this over several seeds and
 * times, because both change the shape and a limit has to hold for each combination tried.
 */
#include "presentation/berg_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace glacium {
namespace {

IceBlock Berg(float west, float east, float thickness) {
  IceBlock block;
  block.westWall = west;
  block.eastWall = east;
  // Keep the centre midway between the walls; a block built by hand has to state all three
  // consistently.
  block.center = 0.5f * (west + east);
  block.thickness = thickness;
  block.isBerg = true;
  return block;
}

std::vector<engine::Vector2> Outline(const IceBlock& block, std::uint32_t seed, float time) {
  std::vector<engine::Vector2> outline;
  BergShape::Outline(BergShape::Afloat(block), seed, time, outline);
  return outline;
}

TEST(BergShape, MostOfTheBodyIsUnderTheSeaAndItStaysInsideItsPiece) {
  for (std::uint32_t seed : {0u, 1u, 7u, 123456u}) {
    for (float time : {0.0f, 1.3f, 17.0f}) {
      std::vector<engine::Vector2> outline = Outline(Berg(100, 110, 4), seed, time);
      ASSERT_EQ(outline.size(), std::size_t(BergShape::OUTLINE_POINTS));
      auto [low, high] = std::minmax_element(outline.begin(), outline.end(),
                                             [](auto a, auto b) { return a.y < b.y; });
      // For a thickness of 4 the top must stay below 1.4 and the lowest point must lie deeper than
      // -3.2.
      EXPECT_LT(high->y, 0.35f * 4) << "seed " << seed << " time " << time;
      EXPECT_LT(low->y, -0.8f * 4) << "seed " << seed << " time " << time;
      for (const engine::Vector2& p : outline) {
        EXPECT_GT(p.x, 100.0f) << "seed " << seed;
        EXPECT_LT(p.x, 110.0f) << "seed " << seed;
      }
    }
  }
}

TEST(BergShape, EachBergHasItsOwnOutlineThatMovesWithTime) {
  IceBlock block = Berg(0, 8, 2);
  std::vector<engine::Vector2> a = Outline(block, 3, 0.0f);
  EXPECT_EQ(Outline(block, 3, 0.0f), a) << "the same berg at the same time looks the same";
  EXPECT_NE(Outline(block, 4, 0.0f), a) << "another berg has another outline";
  EXPECT_NE(Outline(block, 3, 0.5f), a) << "it rocks and bobs";
}

TEST(BergShape, AThinBergIsDrawnThickEnoughToSee) {
  std::vector<engine::Vector2> outline = Outline(Berg(0, 4, 0.2f), 1, 0.0f);
  float low =
      std::min_element(outline.begin(), outline.end(), [](auto a, auto b) { return a.y < b.y; })->y;
  // The limit is scaled by the minimum drawn thickness, not by the block's own 0.2, which would
  // only ask for a depth of 0.16.
  EXPECT_LT(low, -0.8f * BergShape::MIN_DRAWN_THICKNESS);
}

// The lowest point of every edge of the outline, against the bed under it.
float LeastClearance(const std::vector<engine::Vector2>& outline, const HeightLookup& bedrock) {
  // Starts above any real clearance, so the first sample replaces it; a negative result means that
  // the outline cuts into the bed.
  float least = 1e9f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const engine::Vector2 a = outline[i];
    // The modulo joins the last point to the first, so the closing edge is measured too.
    const engine::Vector2 b = outline[(i + 1) % outline.size()];
    // Eleven samples per edge, both ends included. Corners alone would miss a bed that peaks
    // between them, such as the island case below.
    for (int k = 0; k <= 10; ++k) {
      const float t = float(k) / 10.0f;
      const float x = a.x + (b.x - a.x) * t;
      least = std::min(least, a.y + (b.y - a.y) * t - bedrock(x));
    }
  }
  return least;
}

TEST(BergShape, InTheWaterABergNeverReachesIntoTheBed) {
  struct Case {
    const char* name;
    engine::Curve bed;
    float thickness;
    bool drawn;
    bool asInOpenWater;  // drawn exactly as in open water
  };
  // The berg always spans 20 to 30, so the bed within that stretch decides the case. Deep water
  // must leave the body untouched, a shallower bed may change it, and 0.3 of water is too little
  // to draw one at all.
  const Case cases[] = {
      {"deep sea", engine::Curve({{0, -30, 0, 0}, {40, -30, 0, 0}}), 4.0f, true, true},
      {"thin berg over deep sea", engine::Curve({{0, -30, 0, 0}, {40, -30, 0, 0}}), 0.2f, true,
       true},
      {"bed rising under its east end",
       engine::Curve({{0, -30, 0, 0}, {20, -20, 0, 0}, {30, -0.5f, 0, 0}}), 4.0f, true, false},
      {"island in the middle of its piece",
       engine::Curve({{0, -12, 0, 0}, {22, -12, 0, 0}, {25, 1.2f, 0, 0}, {28, -12, 0, 0}}), 3.0f,
       true, false},
      {"shallows under all of it", engine::Curve({{0, -1.2f, 0, 0}, {40, -1.2f, 0, 0}}), 1.0f, true,
       false},
      {"too shallow for any berg", engine::Curve({{0, -0.3f, 0, 0}, {40, -0.3f, 0, 0}}), 0.2f,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeightLookup bedrock(c.bed);
    for (std::uint32_t seed : {0u, 1u, 7u, 123456u}) {
      const IceBlock block = Berg(20, 30, c.thickness);
      std::optional<BergShape::Body> body = BergShape::InWater(block, seed, bedrock);
      ASSERT_EQ(body.has_value(), c.drawn) << "seed " << seed;
      if (!body) continue;
      if (c.asInOpenWater) {
        EXPECT_EQ(*body, BergShape::Afloat(block));
      }
      // Fitting may narrow the body but not push it beyond its piece of ice, nor make it thinner
      // than the shallow-water minimum.
      EXPECT_GE(body->west, 20.0f);
      EXPECT_LE(body->east, 30.0f);
      EXPECT_GE(body->thickness, BergShape::MIN_SHALLOW_THICKNESS);
      std::vector<engine::Vector2> outline;
      // InWater is given no time, so the one body it returns must leave room for the rocking and
      // bobbing at each of these moments.
      for (float time : {0.0f, 0.7f, 1.3f, 2.9f, 17.0f}) {
        BergShape::Outline(*body, seed, time, outline);
        EXPECT_GT(LeastClearance(outline, bedrock), 0.0f) << "seed " << seed << " time " << time;
      }
    }
  }
}

TEST(BergShape, SeedFollowsTheBlockIdOrItsPlaceFromTheSeawardEnd) {
  IceBlock made;
  made.id = 42;
  EXPECT_EQ(BergShape::Seed(made, 3, 10), BergShape::Seed(made, 5, 12));
  IceBlock loaded;  // from a snapshot: no id
  // Counted from the seaward end, index 3 of 10 and index 4 of 11 both have 6 blocks beyond them.
  // Index 4 of 10 has 5, so its seed differs.
  EXPECT_EQ(BergShape::Seed(loaded, 3, 10), BergShape::Seed(loaded, 4, 11))
      << "a block entering at the divide does not change it";
  EXPECT_NE(BergShape::Seed(loaded, 3, 10), BergShape::Seed(loaded, 4, 10));
}

}  // namespace
}  // namespace glacium
