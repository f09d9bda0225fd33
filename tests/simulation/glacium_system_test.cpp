#include "simulation/glacium_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "simulation/ice_velocity.h"
#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

using testing::MakeBlock;

engine::Curve FlatCurve(float height) {
  return engine::Curve({{0.0f, height, 0.0f, 0.0f}});
}

class GlaciumSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system.bedrockCurve = FlatCurve(5.0f);
    system.siderockCurve = FlatCurve(0.0f);
    system.Start();
  }

  /// Blocks `width` wide from x = `from`, each marked by its list position in `mass`.
  void Lay(int count, float from, float width, float thickness = 10.0f) {
    for (int i = 0; i < count; ++i) {
      IceBlock b = MakeBlock(from + width * float(i), from + width * float(i + 1), thickness, 5.0f);
      b.mass = float(i);
      system.iceBlocks.push_back(b);
    }
  }

  std::vector<float> Marks() const {
    std::vector<float> marks;
    for (const IceBlock& b : system.iceBlocks) marks.push_back(b.mass);
    return marks;
  }

  /// A still Greenland sheet: both velocity settings 0, so nothing moves or stretches and only
  /// the melt rules change thicknesses.
  void MakeStillGreenland() {
    system.greenlandMode = true;
    system.debugSlidingVelocity = 0.0f;
    system.debugVelocityAtGroundingLine = 0.0f;
    system.currentMeltRate = 0.0f;
    system.currentSurfaceMeltRate = 0.0f;
  }

  GlaciumSystem system;
};

TEST_F(GlaciumSystemTest, FirstStepCreatesAHalfWideCandidateAtTheDivide) {
  system.currentInputVolumeRate = 2.5f;
  system.Simulate(0.03f);
  ASSERT_EQ(system.iceBlocks.size(), 1u);
  const IceBlock& b = system.iceBlocks[0];
  EXPECT_EQ(b.westWall, -0.25f);
  EXPECT_EQ(b.eastWall, 0.25f);
  EXPECT_EQ(b.center, 0.0f);
  EXPECT_EQ(b.thickness, 2.5f);
  EXPECT_EQ(b.westVelocity, 1.0f);
  // The fit of the empty sheet before it: a0 0.5, rise 0.5 + 16 / (0.2 * 0.2) = 400.5 over a
  // grounding line at 16, so 0.5 + 400.5 * 0.25^2 / 16^2 at the east wall.
  EXPECT_FLOAT_EQ(b.eastVelocity, 0.59777832f);
  EXPECT_TRUE(b.willCalve);
  EXPECT_EQ(system.blockCount, 1);
  EXPECT_EQ(system.BlockToPlacePenguin(), &system.iceBlocks[0]);
}

TEST_F(GlaciumSystemTest, EveryCalveFrequencyThBlockIsACandidate) {
  struct Case {
    int frequency;
    std::vector<bool> candidates;  // in creation order
  } cases[] = {
      {1, {true, true, true, true}},
      {3, {true, false, false, true, false, false, true}},
      {0, {true, true, true}},  // below 1 counts as 1 rather than dividing by zero
  };
  for (const Case& c : cases) {
    GlaciumSystem s;
    s.calveFrequency = c.frequency;
    s.Start();
    for (std::size_t i = 0; i < c.candidates.size(); ++i) s.CreateBlock(0, 0.25f);
    for (std::size_t i = 0; i < c.candidates.size(); ++i) {
      // The first created is now the last in the list.
      EXPECT_EQ(s.iceBlocks[c.candidates.size() - 1 - i].willCalve, c.candidates[i])
          << "frequency " << c.frequency << " block " << i;
    }
  }
}

TEST_F(GlaciumSystemTest, NewHeadOnlyOnceTheWestWallReachesAnEighth) {
  struct Case {
    float westWall;
    bool created;
  } cases[] = {{0.1249f, false}, {0.125f, true}, {0.4f, true}};
  for (const Case& c : cases) {
    system.ResetGlaciumSystem();
    system.iceBlocks.push_back(MakeBlock(c.westWall, 2.0f, 10.0f, 5.0f));
    system.Simulate(0.0f);  // no time passes, so the wall stays where it is
    ASSERT_EQ(system.iceBlocks.size(), c.created ? 2u : 1u) << c.westWall;
    if (c.created) {
      EXPECT_EQ(system.iceBlocks[0].westWall, -c.westWall);
      EXPECT_EQ(system.iceBlocks[0].eastWall, c.westWall);  // meets the old head without a gap
    }
  }
}

TEST_F(GlaciumSystemTest, BlocksPastTheDomainEndAreRemovedOneStepLater) {
  system.domainLength = 10.0f;
  Lay(3, 0.0f, 4.0f);  // centres 2, 6, 10: the last one sits exactly at the end and stays
  system.Simulate(0.0f);
  EXPECT_EQ(system.iceBlocks.size(), 3u);
  EXPECT_FALSE(system.iceBlocks[2].destroyFlag);
  EXPECT_TRUE(system.blockDestroyQueue.empty());

  system.iceBlocks[2].center = 10.001f;
  system.Simulate(0.0f);
  ASSERT_EQ(system.iceBlocks.size(), 3u);  // flagged and queued, still there to be drawn
  EXPECT_TRUE(system.iceBlocks[2].destroyFlag);
  EXPECT_EQ(system.blockDestroyQueue, std::vector<int>{2});

  system.Simulate(0.0f);
  EXPECT_EQ(Marks(), (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(GlaciumSystemTest, AResetDropsTheBlocksQueuedForRemoval) {
  system.domainLength = 10.0f;
  Lay(3, 0.0f, 4.0f);
  system.iceBlocks[2].center = 10.5f;
  system.Simulate(0.0f);
  ASSERT_EQ(system.blockDestroyQueue, std::vector<int>{2});
  system.ResetGlaciumSystem();
  EXPECT_TRUE(system.blockDestroyQueue.empty());
  // The next sheet keeps every block: position 2 named a block of the old one.
  Lay(3, 0.0f, 2.0f);
  system.Simulate(0.0f);
  EXPECT_EQ(Marks(), (std::vector<float>{0.0f, 1.0f, 2.0f}));
}

TEST_F(GlaciumSystemTest, QueuedPositionsAreRemovedFromTheHighestDown) {
  Lay(10, 0.0f, 1.0f);
  system.blockDestroyQueue = {3, 7, 5};
  system.Simulate(0.0f);
  EXPECT_EQ(Marks(), (std::vector<float>{0, 1, 2, 4, 6, 8, 9}));
  EXPECT_TRUE(system.blocksToDestroy.empty());
}

TEST_F(GlaciumSystemTest, NewHeadShiftsTheQueuedPositionsOfTheSameStep) {
  system.domainLength = 10.0f;
  Lay(3, 0.125f, 4.0f);
  system.iceBlocks[2].center = 11.0f;
  system.Simulate(0.0f);  // flags the last block and creates a head
  ASSERT_EQ(system.iceBlocks.size(), 4u);
  EXPECT_EQ(system.blockDestroyQueue, std::vector<int>{3});
  system.Simulate(0.0f);
  ASSERT_EQ(system.iceBlocks.size(), 3u);
  EXPECT_EQ(system.iceBlocks[2].mass, 1.0f);  // the block before the flagged one stays
  EXPECT_FALSE(system.iceBlocks[2].destroyFlag);
}

TEST_F(GlaciumSystemTest, LowerBoundsApplyAfterTheStepOnly) {
  system.currentInputVolumeRate = 0.5f;
  system.currentSurfaceMeltRate = 7.0f;  // above its maximum: used and kept as it is
  system.Simulate(0.03f);
  EXPECT_EQ(system.iceBlocks[0].thickness, 0.5f);
  EXPECT_EQ(system.currentInputVolumeRate, 1.5f);
  EXPECT_EQ(system.currentMeltRate, 0.01f);
  EXPECT_EQ(system.currentSurfaceMeltRate, 7.0f);
  system.currentInputVolumeRate = 30.0f;  // no upper bound
  system.Simulate(0.03f);
  EXPECT_EQ(system.currentInputVolumeRate, 30.0f);
}

// A switched-off rate gives way to its minimum in the model, whatever the current rate says.
TEST_F(GlaciumSystemTest, SwitchedOffMeltRatesUseTheirMinimum) {
  // A shelf of thickness 10 at elevation 1 over deep water, for one unit of time: ocean melt 0.5
  // (minimum 0.1); in Greenland also surface melt 0.3 - 0.001 - 0.01 = 0.289 (minimum 0.05 -
  // 0.011 = 0.039) first. The standard profile also stretches it, the still Greenland one not.
  struct Case {
    const char* name;
    bool greenland, melt, surface;
    float surfaceLoss, oceanFraction;
  } cases[] = {
      {"standard, ocean melt on", false, true, true, 0.0f, 0.5f},
      {"standard, ocean melt off", false, false, true, 0.0f, 0.1f},
      {"Greenland, both on", true, true, true, 0.289f, 0.5f},
      {"Greenland, surface melt off", true, true, false, 0.039f, 0.5f},
      {"Greenland, ocean melt off", true, false, true, 0.289f, 0.1f},
  };
  auto run = [](const Case& c, bool melting) {
    GlaciumSystem s;
    s.bedrockCurve = FlatCurve(-1000.0f);
    s.Start();
    s.greenlandMode = c.greenland;
    s.debugSlidingVelocity = 0.0f;
    s.debugVelocityAtGroundingLine = 0.0f;
    s.currentMeltRate = melting ? 0.5f : 0.0f;
    s.minMeltRate = melting ? 0.1f : 0.0f;
    s.currentSurfaceMeltRate = melting ? 0.3f : 0.0f;
    s.minSurfaceMeltRate = melting ? 0.05f : 0.0f;
    s.enableMeltRate = c.melt;
    s.enableSurfaceMeltRate = c.surface;
    s.iceBlocks.push_back(MakeBlock(30.0f, 32.0f, 10.0f, -1000.0f));
    s.Simulate(1.0f);
    return s.iceBlocks.back().thickness;
  };
  for (const Case& c : cases) {
    float stretched = run(c, false);
    if (c.greenland) {
      EXPECT_EQ(stretched, 10.0f);
    }
    float expected = (stretched - c.surfaceLoss) * (1.0f - c.oceanFraction);
    EXPECT_FLOAT_EQ(run(c, true), expected) << c.name;
  }
}

TEST_F(GlaciumSystemTest, OceanMeltBelowItsMinimumIsUsedDuringThatStep) {
  system.bedrockCurve = FlatCurve(-1000.0f);
  MakeStillGreenland();
  system.iceBlocks.push_back(MakeBlock(30.0f, 32.0f, 10.0f, -1000.0f));
  system.currentMeltRate = 0.0f;  // minimum 0.01
  system.Simulate(1.0f);
  // Only surface melt at the old elevation 1 (rate 0): nothing lost to the ocean.
  EXPECT_EQ(system.iceBlocks.back().thickness, 10.0f);
  EXPECT_EQ(system.currentMeltRate, 0.01f);
}

TEST_F(GlaciumSystemTest, GreenlandGroundingLineMeltIgnoresTheOceanSwitch) {
  MakeStillGreenland();
  system.bedrockCurve = engine::Curve({{1.0f, 5.0f, 0, 0}, {3.0f, -1000.0f, 0, 0}});
  system.iceBlocks.push_back(MakeBlock(0.0f, 2.0f, 10.0f, 5.0f));
  system.iceBlocks.push_back(MakeBlock(20.0f, 22.0f, 10.0f, -1000.0f));
  ASSERT_TRUE(system.iceBlocks[0].grounded);
  ASSERT_FALSE(system.iceBlocks[1].grounded);
  system.enableMeltRate = false;
  system.currentMeltRate = 0.5f;
  system.minMeltRate = 0.1f;
  system.Simulate(1.0f);
  ASSERT_EQ(system.iceBlocks.size(), 2u);
  EXPECT_FLOAT_EQ(system.iceBlocks[0].thickness, 5.0f);
  // The floating block: surface melt 0, ocean melt at the minimum.
  EXPECT_FLOAT_EQ(system.iceBlocks[1].thickness, 9.0f);
}

// The sea melts the ice where it meets it: at floating ice or open water, not where the ice ends
// on bare land.
TEST_F(GlaciumSystemTest, GreenlandGroundingLineMeltOnlyWhereTheSeaMeetsTheIce) {
  MakeStillGreenland();
  struct Case {
    const char* name;
    float nextBed;
    float nextThickness;
    float after;
  } cases[] = {
      {"floating ice next", -1000.0f, 10.0f, 5.0f},
      {"open water next", -1000.0f, 0.0f, 5.0f},
      {"bare land next", 5.0f, 0.0f, 10.0f},
  };
  for (const Case& c : cases) {
    system.ResetGlaciumSystem();
    system.currentMeltRate = 0.5f;
    system.bedrockCurve = engine::Curve({{21.0f, 5.0f, 0, 0}, {23.0f, c.nextBed, 0, 0}});
    system.iceBlocks.push_back(MakeBlock(20.0f, 22.0f, 10.0f, 5.0f));
    system.iceBlocks.push_back(MakeBlock(22.0f, 24.0f, c.nextThickness, c.nextBed));
    system.Simulate(1.0f);
    // Position 1: the step adds a head at the divide.
    EXPECT_FLOAT_EQ(system.iceBlocks[1].thickness, c.after) << c.name;
  }
}

TEST_F(GlaciumSystemTest, GreenlandIslandsMeltBeyondFloatingIceOrAnEmptiedBlock) {
  MakeStillGreenland();
  system.currentSurfaceMeltRate = 0.5f;  // island factor 0.5 * 1 * 0.1
  struct Case {
    const char* name;
    std::vector<float> beds, thicknesses, after;
  } cases[] = {
      {"grounded, floating, two islands", {5, -1000, 5, 5}, {10, 10, 10, 10}, {10, -1, 9.5f, 9.5f}},
      {"nothing floats", {5, 5}, {10, 10}, {10, 10}},
      {"emptied grounded block first", {5, 5}, {0, 10}, {0, 9.5f}},
  };
  for (const Case& c : cases) {
    system.ResetGlaciumSystem();
    for (std::size_t i = 0; i < c.beds.size(); ++i) {
      system.iceBlocks.push_back(
          MakeBlock(20.0f + 2.0f * i, 22.0f + 2.0f * i, c.thicknesses[i], c.beds[i]));
    }
    std::vector<engine::Keyframe> keys;
    for (std::size_t i = 0; i < c.beds.size(); ++i) keys.push_back({21.0f + 2.0f * i, c.beds[i]});
    system.bedrockCurve = engine::Curve(keys);
    system.Simulate(1.0f);
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      if (c.after[i] < 0.0f) continue;  // floating ice loses surface melt; not this rule
      // Position i + 1: the step adds a head at the divide.
      EXPECT_FLOAT_EQ(system.iceBlocks[i + 1].thickness, c.after[i]) << c.name << " block " << i;
    }
  }
}

TEST_F(GlaciumSystemTest, GreenlandBlocksSeawardOfTheGroundingLineKeepTheirVelocities) {
  MakeStillGreenland();
  system.bedrockCurve = FlatCurve(-1000.0f);
  IceBlock shelf = MakeBlock(30.0f, 32.0f, 10.0f, -1000.0f);
  shelf.westVelocity = 1.0f;
  shelf.eastVelocity = 1.0f;
  system.iceBlocks.push_back(shelf);
  system.Simulate(1.0f);
  const IceBlock& moved = system.iceBlocks.back();
  EXPECT_EQ(moved.westVelocity, 1.0f);
  EXPECT_EQ(moved.westWall, 31.0f);
  EXPECT_EQ(moved.eastWall, 33.0f);
}

TEST_F(GlaciumSystemTest, GreenlandGroundingLineOnlyMovesSeawardsUntilTheSheetIsReset) {
  MakeStillGreenland();
  system.iceBlocks.push_back(MakeBlock(0.0f, 200.0f, 10.0f, 5.0f));
  system.Simulate(0.0f);
  EXPECT_EQ(IceVelocity::GroundingLineX(), 200.0f);
  system.iceBlocks.back() = MakeBlock(0.0f, 150.0f, 10.0f, 5.0f);
  system.Simulate(0.0f);
  EXPECT_EQ(IceVelocity::GroundingLineX(), 200.0f) << "within a sheet it never moves back";

  // A new sheet (after game over, or the next level's) is fitted afresh.
  system.ResetGlaciumSystem();
  EXPECT_EQ(IceVelocity::GroundingLineX(), 16.0f);
  EXPECT_FALSE(IceVelocity::GroundedCoefficients().has_value());
  EXPECT_FALSE(IceVelocity::FloatingCoefficients().has_value());
  system.iceBlocks.push_back(MakeBlock(0.0f, 150.0f, 10.0f, 5.0f));
  system.Simulate(0.0f);
  EXPECT_EQ(IceVelocity::GroundingLineX(), 150.0f);
}

TEST_F(GlaciumSystemTest, BeginEndAndReset) {
  system.BeginGlaciumSystem();
  EXPECT_TRUE(system.runSimulation);
  EXPECT_EQ(system.debugSimSpeedMod, 1.5f);  // not yet in the Greenland model
  system.greenlandMode = true;
  system.BeginGlaciumSystem();
  EXPECT_EQ(system.debugSimSpeedMod, 3.0f);

  system.Simulate(0.03f);
  ASSERT_NE(system.BlockToPlacePenguin(), nullptr);
  system.EndGlaciumSystem();
  EXPECT_FALSE(system.runSimulation);
  EXPECT_EQ(system.BlockToPlacePenguin(), nullptr);

  system.currentInputVolumeRate = 4.0f;
  system.ResetGlaciumSystem();
  EXPECT_TRUE(system.iceBlocks.empty());
  EXPECT_EQ(system.blockCount, 1);
  EXPECT_EQ(system.currentInputVolumeRate, 4.0f);
  system.Simulate(0.03f);
  EXPECT_EQ(system.iceBlocks[0].eastWall, 0.25f);  // a new sheet starts at the divide
}

TEST_F(GlaciumSystemTest, PenguinBlockFollowsTheNewestBlock) {
  system.CreateBlock(0, 0.25f);
  system.iceBlocks[0].mass = 1.0f;
  system.CreateBlock(0, 0.25f);
  EXPECT_EQ(system.BlockToPlacePenguin(), &system.iceBlocks[0]);
  system.CreateBlock(2, 0.25f);  // not at the head: the newest is still the one to name
  EXPECT_EQ(system.BlockToPlacePenguin(), &system.iceBlocks[2]);
  system.DestroyBlock(0);
  EXPECT_EQ(system.BlockToPlacePenguin(), &system.iceBlocks[1]);
  system.DestroyBlock(1);
  EXPECT_EQ(system.BlockToPlacePenguin(), nullptr);
  system.DestroyBlock(99);  // outside the list: ignored
  EXPECT_EQ(system.iceBlocks.size(), 1u);
}

class CountingView : public IceSheetView {
 public:
  void UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) override {
    ++rebuilds;
    blocksSeen = iceBlocks.size();
    bedSeen = iceBlocks.empty() ? 0.0f : bedrock(iceBlocks.front().center);
  }
  int rebuilds = 0;
  std::size_t blocksSeen = 0;
  float bedSeen = 0.0f;
};

TEST_F(GlaciumSystemTest, FixedStepsAdvanceOnlyWhileRunningAndRebuildTheViews) {
  engine::Engine engine;
  engine::GameObject* object = engine.activeScene().CreateGameObject("Ice");
  auto* driver = object->AddComponent<GlaciumSystem>();
  auto* view = object->AddComponent<CountingView>();
  driver->glaciumViews = {view, nullptr};
  driver->bedrockCurve = FlatCurve(5.0f);
  engine.RunFixedSteps(2);
  EXPECT_TRUE(driver->iceBlocks.empty());
  EXPECT_EQ(view->rebuilds, 0);

  driver->BeginGlaciumSystem();
  engine.RunFixedSteps(1);
  ASSERT_EQ(driver->iceBlocks.size(), 1u);
  EXPECT_EQ(view->rebuilds, 1);
  EXPECT_EQ(view->blocksSeen, 1u);
  EXPECT_EQ(view->bedSeen, 5.0f);  // the driver's bedrock lookup
  // One fixed step of 0.02 s at speed 1.5 moved nothing yet, but the next step moves the head.
  engine.RunFixedSteps(1);
  EXPECT_FLOAT_EQ(driver->iceBlocks[0].westWall, -0.25f + 1.0f * 0.02f * 1.5f);
}

}  // namespace
}  // namespace glacium
