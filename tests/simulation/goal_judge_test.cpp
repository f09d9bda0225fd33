/*
 * Checks that GoalJudge counts the seconds a level goal's figure stays in its band. Readings with
 * one figure set go through Observe, which adds the step's length when that figure is in the band,
 * and Met follows from the total. Read is tested apart, turning a row of blocks and a bed into
 * such figures, and Follow takes whole sheets, where the order of calls matters.
 */
#include "simulation/goal_judge.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

using Reading = GoalJudge::Reading;

// An empty min or max leaves the band open on that side; each goal asks for 3 seconds.
LevelGoal Goal(LevelGoal::Kind kind, std::optional<float> min, std::optional<float> max) {
  LevelGoal goal;
  goal.text = "level.1.goal";
  goal.kind = kind;
  goal.min = min;
  goal.max = max;
  goal.seconds = 3.0f;
  return goal;
}

Reading GroundingLine(std::optional<float> x) {
  Reading r;
  r.groundingLineX = x;
  return r;
}
Reading Front(std::optional<float> x) {
  Reading r;
  r.shelfFrontX = x;
  return r;
}
Reading Volume(float v) {
  Reading r;
  r.iceVolume = v;
  return r;
}
Reading Sea(float change) {
  Reading r;
  r.seaLevelChange = change;
  return r;
}
Reading OnLand(bool onLand) {
  Reading r;
  r.iceOnLand = onLand;
  return r;
}

// Each run is a list of readings one second apart; the goal asks for 3 seconds in its band.
TEST(GoalJudge, CountsTheSecondsInTheBandForEveryKind) {
  using K = LevelGoal::Kind;
  // With steps of one second, held equals the number of readings in the band: 8, 11, 14, 16
  // against 10 to 12 gives 1.
  struct Case {
    const char* what;
    LevelGoal goal;
    std::vector<Reading> run;
    float held;
  } cases[] = {
      {"grounding line inside the band, the ends included",
       Goal(K::GROUNDING_LINE, 10.0f, 12.0f),
       {GroundingLine(10.0f), GroundingLine(11.0f), GroundingLine(12.0f)},
       3.0f},
      {"grounding line passing through the band",
       Goal(K::GROUNDING_LINE, 10.0f, 12.0f),
       {GroundingLine(8.0f), GroundingLine(11.0f), GroundingLine(14.0f), GroundingLine(16.0f)},
       1.0f},
      {"no grounding line is in no band",
       Goal(K::GROUNDING_LINE, std::nullopt, 12.0f),
       {GroundingLine(std::nullopt), GroundingLine(std::nullopt), GroundingLine(std::nullopt)},
       0.0f},
      {"seconds apart add up",
       Goal(K::SHELF_FRONT, 40.0f, std::nullopt),
       {Front(41.0f), Front(30.0f), Front(45.0f), Front(std::nullopt), Front(50.0f)},
       3.0f},
      {"ice volume held above a floor",
       Goal(K::ICE_VOLUME, 100.0f, std::nullopt),
       {Volume(99.9f), Volume(100.0f), Volume(250.0f)},
       2.0f},
      {"sea level kept under a figure",
       Goal(K::SEA_LEVEL, std::nullopt, 0.002f),
       {Sea(0.0f), Sea(-0.1f), Sea(0.0021f), Sea(0.002f)},
       3.0f},
      {"ice on land",
       Goal(K::ICE_ON_LAND, std::nullopt, std::nullopt),
       {OnLand(false), OnLand(true), OnLand(true)},
       2.0f},
  };
  for (const Case& c : cases) {
    GoalJudge judge(c.goal);
    for (const Reading& r : c.run) judge.Observe(r, 1.0f);
    EXPECT_FLOAT_EQ(judge.HeldSeconds(), c.held) << c.what;
    // Reaching the goal exactly is enough: 3 of 3 seconds is met, 2 is not.
    EXPECT_EQ(judge.Met(), c.held >= c.goal.seconds) << c.what;
  }
}

TEST(GoalJudge, OnceMetItStaysMetAndTheCountStopsAtTheGoal) {
  GoalJudge judge(Goal(LevelGoal::Kind::ICE_VOLUME, 100.0f, 200.0f));
  // Five seconds in the band still count as 3, and the reading of 900 outside it takes nothing
  // back.
  for (int i = 0; i < 5; ++i) judge.Observe(Volume(150.0f), 1.0f);
  judge.Observe(Volume(900.0f), 1.0f);
  EXPECT_TRUE(judge.Met());
  EXPECT_FLOAT_EQ(judge.HeldSeconds(), 3.0f);
  // A paused or zero-length step counts nothing.
  GoalJudge paused(Goal(LevelGoal::Kind::ICE_VOLUME, 100.0f, 200.0f));
  paused.Observe(Volume(150.0f), 0.0f);
  paused.Observe(Volume(150.0f), -1.0f);
  EXPECT_FLOAT_EQ(paused.HeldSeconds(), 0.0f);
}

// A grounded block on rock above the sea, then floating ice, open water and a drifting piece.
TEST(GoalJudge, ReadsTheSheetsOwnFigures) {
  using testing::MakeBlock;
  std::vector<IceBlock> sheet{MakeBlock(0, 2, 4.0f, -1.0f), MakeBlock(2, 4, 1.0f, -5.0f),
                              MakeBlock(4, 6, 1.0f, -5.0f), MakeBlock(6, 8, 0.0f, -5.0f),
                              MakeBlock(8, 10, 1.0f, -5.0f)};
  // With no thickness over a bed at -5, this block is open water and breaks the row of floating
  // ice.
  sheet[3].UpdateSurface(testing::Flat(-5.0f));
  engine::Curve bed({{0.0f, -1.0f, 0.0f, 0.0f}, {2.0f, -5.0f, 0.0f, 0.0f}});
  HeightLookup lookup(bed);
  Reading r = GoalJudge::Read(sheet, lookup, 0.0f);
  ASSERT_TRUE(r.groundingLineX);
  EXPECT_FLOAT_EQ(*r.groundingLineX, 2.0f);
  // The drifting piece beyond open water is not the shelf.
  ASSERT_TRUE(r.shelfFrontX);
  // The shelf runs from the grounding line at 2 through touching floating blocks, so it ends at 6,
  // not at 10.
  EXPECT_FLOAT_EQ(*r.shelfFrontX, 6.0f);
  // Volume is width times thickness over all blocks, the drifting one included; the empty one adds
  // 0.
  EXPECT_FLOAT_EQ(r.iceVolume, 8.0f + 2.0f + 2.0f + 2.0f);
  // Grounded ice is not enough: its bed starts at -1, below the sea.
  EXPECT_FALSE(r.iceOnLand);

  std::vector<IceBlock> onLand{MakeBlock(0, 2, 3.0f, 1.0f), MakeBlock(2, 4, 0.0f, 1.0f)};
  onLand[1].UpdateSurface(testing::Flat(1.0f));
  Reading land = GoalJudge::Read(onLand, testing::Flat(1.0f), 0.0f);
  EXPECT_TRUE(land.iceOnLand);
  // The ice is grounded but ends on bare land and never goes afloat, so there is no line.
  EXPECT_FALSE(land.groundingLineX);
}

// The first sheet followed is the start: losing grounded ice from it raises the sea.
TEST(GoalJudge, FollowTakesTheFirstSheetAsTheStartOfTheSeaLevel) {
  LevelGoal goal = Goal(LevelGoal::Kind::SEA_LEVEL, 0.0001f, std::nullopt);
  GoalJudge judge(goal);
  testing::Flat bed(1.0f);
  std::vector<IceBlock> thick{testing::MakeBlock(0, 10, 5.0f, 1.0f)};
  std::vector<IceBlock> thin{testing::MakeBlock(0, 10, 1.0f, 1.0f)};
  judge.Follow(thick, bed, 1.0f);
  // The first sheet is compared with itself: a change of 0 is under the floor of 0.0001.
  EXPECT_FLOAT_EQ(judge.HeldSeconds(), 0.0f);
  judge.Follow(thin, bed, 1.0f);
  // An unchanged sheet still counts, because the loss is measured from the first sheet and not
  // from the previous step.
  judge.Follow(thin, bed, 1.0f);
  EXPECT_FLOAT_EQ(judge.HeldSeconds(), 2.0f);
}

}  // namespace
}  // namespace glacium
