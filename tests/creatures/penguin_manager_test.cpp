/*
 * Follows penguins from the drop on a block through the ride and the fall to their removal, and
 * checks how templates are found and how the vertical movement is smoothed. A step runs one engine
 * frame, which sets the frame time, and then the manager's update with the block on offer. The
 * driver does not run by itself, so blocks move, rise or go when a test says so. Tests that add
 * blocks later keep a block's id and look it up again, since new ice enters at the front of the
 * list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "creatures/penguin_manager.h"
#include "engine/core/destroy.h"
#include "play/glacium_resources.h"
#include "tests/creatures/creature_scene.h"

namespace glacium::testing {
namespace {

class PenguinManagerTest : public CreatureScene {
 protected:
  PenguinManagerTest() { manager.penguinTemplate = PenguinTemplate(); }

  /// One frame of `seconds`, then the manager's step with `offered` (or no block).
  void Step(const IceBlock* offered, double seconds = 0.5) {
    // The frame comes first because the manager counts its timer down by the length of the frame
    // just run.
    Frame(seconds);
    manager.Update(offered);
  }
  float PenguinX(int index) const {
    return manager.PenguinList()[std::size_t(index)].GameObject()->transform().position().x;
  }
  engine::Vector3 PenguinAt(int index) const {
    return manager.PenguinList()[std::size_t(index)].GameObject()->transform().position();
  }

  // With a spawn time of 3 s and the usual 0.5 s steps, a penguin drops in the seventh step after
  // the last drop; many tests below count on that.
  PenguinManager manager{3.0f, false};
};

TEST_F(PenguinManagerTest, DropsInTheFirstFrameMoreThanTheSpawnTimeAfterThePreviousDrop) {
  const IceBlock& block = NewBlock(2.0f, 5.0f);
  std::vector<int> dropFrames;
  for (int frame = 1; frame <= 15; ++frame) {
    int before = manager.PenguinCount();
    Step(&block);
    if (manager.PenguinCount() > before) dropFrames.push_back(frame);
  }
  // 0.5 s frames: exactly 3 s is not yet more than the spawn time.
  EXPECT_EQ(dropFrames, (std::vector<int>{7, 14}));
}

TEST_F(PenguinManagerTest, OverdueDropWaitsForACandidateAndRestartsTheIntervalFromIt) {
  for (int frame = 0; frame < 20; ++frame) Step(nullptr);
  EXPECT_EQ(manager.PenguinCount(), 0);
  // The timer runs on below zero while no block is offered: 3 s less 20 frames of 0.5 s is -7.
  EXPECT_FLOAT_EQ(manager.TimeUntilNextPenguin(), -7.0f);

  // A block that will not calve is passed over and not even queued, although the drop is long
  // overdue.
  const IceBlock& ordinary = NewBlock(1.0f, 5.0f, false);
  Step(&ordinary);
  EXPECT_FALSE(manager.HasQueuedIceBlock());
  EXPECT_EQ(manager.PenguinCount(), 0);

  const int candidate = NewBlock(1.0f, 5.0f).id;
  // Queueing and dropping happen within the same update when the drop is already due, so the queue
  // is empty again afterwards.
  Step(&BlockById(candidate));
  EXPECT_EQ(manager.PenguinCount(), 1);
  EXPECT_FALSE(manager.HasQueuedIceBlock());
  EXPECT_FLOAT_EQ(manager.TimeUntilNextPenguin(), 3.0f);
  // Six steps use up exactly 3 s and bring no drop; the seventh does. The 7 s of delay are not
  // made up for with extra penguins.
  for (int frame = 0; frame < 6; ++frame) Step(&BlockById(candidate));
  EXPECT_EQ(manager.PenguinCount(), 1);
  Step(&BlockById(candidate));
  EXPECT_EQ(manager.PenguinCount(), 2);
}

TEST_F(PenguinManagerTest, TheSameBlockOfferedAgainIsQueuedAgainAndTakesAFurtherPenguin) {
  const int id = NewBlock(2.0f, 5.0f).id;
  for (int frame = 0; frame < 7; ++frame) Step(&BlockById(id));
  ASSERT_EQ(manager.PenguinCount(), 1);
  // The drop emptied the queue, so this eighth offer fills it again with the very same block, to
  // wait for the next drop in step 14.
  Step(&BlockById(id));
  EXPECT_TRUE(manager.HasQueuedIceBlock());
  for (int frame = 0; frame < 6; ++frame) Step(&BlockById(id));
  ASSERT_EQ(manager.PenguinCount(), 2);
  EXPECT_EQ(PenguinX(0), 2.0f);
  EXPECT_EQ(PenguinX(1), 2.0f);
}

TEST_F(PenguinManagerTest, APenguinRidesItsBlockWhileTheListShiftsAndFallsOnceItIsMarked) {
  const int id = NewBlock(2.0f, 5.0f).id;
  for (int frame = 0; frame < 7; ++frame) Step(&BlockById(id));
  ASSERT_EQ(manager.PenguinCount(), 1);

  // New ice enters at the divide in front of it; the old block moves on and climbs.
  for (int i = 0; i < 4; ++i) NewBlock(0.0f, 1.0f, false);
  BlockById(id).center = 70.0f;
  BlockById(id).elevation = 6.0f;
  Step(nullptr, 0.25);
  // The rider takes its x from the block's centre and its y from the block's elevation, and it
  // finds the block although four newer ones now stand before it.
  EXPECT_EQ(PenguinAt(0), (engine::Vector3{70.0f, 6.0f, 0.0f}));
  auto& anim = *manager.PenguinList()[0].GameObject()->GetComponent<engine::Animator>();
  EXPECT_GT(anim.GetFloat("VerticalMovement"), 0.0f);
  EXPECT_TRUE(anim.GetBool("OnGround"));

  // Far beyond the removal distance, but on live ice: it stays.
  Step(nullptr, 0.25);
  EXPECT_EQ(manager.PenguinCount(), 1);

  BlockById(id).destroyFlag = true;
  // The marked block is moved to x 30 to show that the penguin no longer follows it: it falls from
  // its last place, x 70, and is therefore beyond 55. Had it read the block once more, it would
  // still be in the list.
  BlockById(id).center = 30.0f;
  Step(nullptr, 0.25);
  EXPECT_EQ(manager.PenguinCount(), 0) << "a faller beyond x 55 goes in its first falling frame";
}

TEST_F(PenguinManagerTest, AFallerDropsAtTheFallRateFromItsLastSurfaceUntilBelowTheLimit) {
  const int id = NewBlock(10.0f, -9.0f).id;
  for (int frame = 0; frame < 7; ++frame) Step(&BlockById(id));
  ASSERT_EQ(manager.PenguinCount(), 1);
  driver->DestroyBlock(0);  // the block leaves the driver's list altogether

  // A new block at the very spot does not catch it.
  NewBlock(10.0f, -9.0f, false);
  // The fall rate is 1 unit a second, so half a second takes the penguin from -9 to -9.5, then to
  // -10, and the third step, to -10.5, removes it.
  Step(nullptr, 0.5);
  ASSERT_EQ(manager.PenguinCount(), 1);
  EXPECT_EQ(PenguinAt(0), (engine::Vector3{10.0f, -9.5f, 0.0f}));
  auto& anim = *manager.PenguinList()[0].GameObject()->GetComponent<engine::Animator>();
  EXPECT_FALSE(anim.GetBool("OnGround"));
  Step(nullptr, 0.5);
  EXPECT_EQ(manager.PenguinCount(), 1) << "exactly -10 is not below the limit";
  Step(nullptr, 0.5);
  EXPECT_EQ(manager.PenguinCount(), 0);
}

TEST_F(PenguinManagerTest, AFallerLandsOnTheBedRestsThereAndThenGoes) {
  // Bed at -2 under x 10: a rider on a block at +0.6 drops 1 unit a second onto it.
  driver->bedrockCurve = engine::Curve({{0, -2, 0, 0}, {40, -2, 0, 0}});
  const int id = NewBlock(10.0f, 0.6f).id;
  for (int frame = 0; frame < 7; ++frame) Step(&BlockById(id));
  ASSERT_EQ(manager.PenguinCount(), 1);
  BlockById(id).destroyFlag = true;
  // Five steps of 0.5 lead from 0.6 to -1.9. The sixth would reach -2.4 and is stopped at the bed,
  // so the last two values are equal.
  for (float expected : {0.1f, -0.4f, -0.9f, -1.4f, -1.9f, -2.0f, -2.0f}) {
    Step(nullptr, 0.5);
    ASSERT_EQ(manager.PenguinCount(), 1);
    EXPECT_FLOAT_EQ(PenguinAt(0).y, expected);
  }
  // It has lain still for 1 s of the 1.5 s it rests: one more half second takes it away.
  Step(nullptr, 0.5);
  // The step in which it lands already counts towards the rest, and reaching 1.5 s is enough,
  // unlike the spawn time, which has to be exceeded.
  EXPECT_EQ(manager.PenguinCount(), 0);
}

// Two neighbours in the list go in one update. A removal loop that stepped past the entry
// following an erased one would leave the second penguin behind.
TEST_F(PenguinManagerTest, TwoPenguinsAtAdjacentPlacesAreRemovedInTheSameFrame) {
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) {
    ids.push_back(NewBlock(float(10 + i), 5.0f).id);
    for (int frame = 0; frame < 7; ++frame) Step(&BlockById(ids.back()));
  }
  ASSERT_EQ(manager.PenguinCount(), 3);
  // The first two drift out beyond the removal distance, then lose their blocks together.
  for (int i : {0, 1}) BlockById(ids[std::size_t(i)]).center = 60.0f;
  // The riders must be carried to x 60 before their blocks are marked, because a faller keeps the
  // last place it rode to.
  Step(nullptr, 0.02);
  for (int i : {0, 1}) BlockById(ids[std::size_t(i)]).destroyFlag = true;
  Step(nullptr, 0.02);
  ASSERT_EQ(manager.PenguinCount(), 1);
  EXPECT_EQ(PenguinX(0), 12.0f);
}

TEST_F(PenguinManagerTest, ClearingDestroysEveryPenguinObject) {
  const int id = NewBlock(2.0f, 5.0f).id;
  for (int frame = 0; frame < 14; ++frame) Step(&BlockById(id));
  ASSERT_EQ(manager.PenguinCount(), 2);
  engine::Ref<engine::GameObject> first = manager.PenguinList()[0].GameObject();
  manager.ClearPenguins();
  EXPECT_EQ(manager.PenguinCount(), 0);
  // The list is empty at once, but the objects themselves are gone only after the next frame.
  Frame();
  EXPECT_EQ(first, nullptr);
}

TEST_F(PenguinManagerTest, APenguinWhoseObjectWasDestroyedLeavesTheListUntouched) {
  const int id = NewBlock(2.0f, 5.0f).id;
  for (int frame = 0; frame < 7; ++frame) Step(&BlockById(id));
  ASSERT_EQ(manager.PenguinCount(), 1);
  engine::Destroy(manager.PenguinList()[0].GameObject());
  // The next update notices that the object is gone and drops its entry. The step is short so that
  // no new penguin falls due and hides the removal.
  Step(&BlockById(id), 0.02);
  EXPECT_EQ(manager.PenguinCount(), 0);
}

struct TemplateCase {
  const char* name;
  const char* penguinKey;
  const char* greenlandKey;
  const char* penguinTemplate;    // name of the penguin template found, "" for none
  const char* greenlandTemplate;  // the same for the Greenland template
  const char* error;              // "" for none
};

class PenguinTemplateTest : public CreatureScene,
                            public ::testing::WithParamInterface<TemplateCase> {
 protected:
  // The keys are static members shared by all managers, so they are cleared here to keep one case
  // from leaking into the next test.
  ~PenguinTemplateTest() override {
    PenguinManager::penguinResource.clear();
    PenguinManager::greenlandPenguinAltResource.clear();
  }
};

TEST_P(PenguinTemplateTest, TemplatesComeFromTheResourceKeys) {
  const TemplateCase& c = GetParam();
  GlaciumResources resources;
  resources.AddTemplateToLibrary(PenguinTemplate("penguinTest"), "penguinTest", true);
  resources.AddTemplateToLibrary(PenguinTemplate("sealTest"), "sealTest", true);
  PenguinManager::penguinResource = c.penguinKey;
  PenguinManager::greenlandPenguinAltResource = c.greenlandKey;

  // The constructor looks the templates up, so the keys and the library must be filled before this
  // line.
  PenguinManager made(3.0f, true);
  EXPECT_EQ(made.penguinTemplate.name(), c.penguinTemplate);
  EXPECT_EQ(made.greenlandPenguinAltTemplate.name(), c.greenlandTemplate);
  if (*c.error) {
    // The whole list is compared, so a second error would fail the case too.
    EXPECT_EQ(errors, std::vector<std::string>{c.error});
  } else {
    EXPECT_TRUE(errors.empty());
  }
}

// An empty key is no error: an empty Greenland key takes over the penguin template, whatever that
// is. A key that is set but not found logs one error and leaves its slot empty, with no fallback
// to the penguin.
INSTANTIATE_TEST_SUITE_P(
    Keys, PenguinTemplateTest,
    ::testing::Values(TemplateCase{"BothSet", "penguinTest", "sealTest", "penguinTest", "sealTest",
                                   ""},
                      TemplateCase{"NoSealSkinFallsBackToThePenguin", "penguinTest", "",
                                   "penguinTest", "penguinTest", ""},
                      TemplateCase{"ShopNotYetVisited", "", "", "", "", ""},
                      TemplateCase{"UnknownPenguinKey", "penguinNone", "", "", "",
                                   "Failed to load penguin prefab"},
                      TemplateCase{"UnknownSealKeyEmptiesTheSlot", "penguinTest", "sealNone",
                                   "penguinTest", "", "Failed to load greenland penguin prefab"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PenguinManagerTest, WithoutATemplateNothingIsDroppedAndTheDropStaysDue) {
  manager.penguinTemplate = engine::Template();
  const IceBlock& block = NewBlock(2.0f, 5.0f);
  // The drop falls due in the seventh step. The eighth shows that the block stays queued and the
  // timer stays below zero, so the drop is not used up.
  for (int frame = 0; frame < 8; ++frame) Step(&block);
  EXPECT_EQ(manager.PenguinCount(), 0);
  EXPECT_TRUE(manager.HasQueuedIceBlock());
  EXPECT_LT(manager.TimeUntilNextPenguin(), 0.0f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(PenguinManagerTest, AGreenlandManagerDropsItsOwnTemplate) {
  PenguinManager greenland(3.0f, true);
  // Both templates are set, so the name found below tells which of them the Greenland flag
  // selects.
  greenland.penguinTemplate = PenguinTemplate("penguin");
  greenland.greenlandPenguinAltTemplate = PenguinTemplate("seal");
  const IceBlock& block = NewBlock(2.0f, 5.0f);
  for (int frame = 0; frame < 7; ++frame) {
    Frame(0.5);
    greenland.Update(&block);
  }
  ASSERT_EQ(greenland.PenguinCount(), 1);
  EXPECT_EQ(greenland.PenguinList()[0].GameObject()->name(), "seal");
}

}  // namespace
}  // namespace glacium::testing

namespace glacium::testing {
namespace {

// The value eases towards its target in both directions, but faster downwards: in a frame of 0.1 s
// a rise covers 0.3 of the gap and a fall 0.7 of it.
TEST_F(CreatureScene, VerticalMovementRisesGraduallyAndDropsAtOnce) {
  struct Case {
    const char* name;
    float from;
    float to;
    float expected;  // after one call at a frame time of 0.1
  };
  const Case cases[] = {
      {"rising closes 30 percent of the gap", 0.0f, 1.0f, 0.3f},
      {"falling keeps 30 percent of the old value", 1.0f, 0.0f, 0.3f},
      {"equal stays", 0.5f, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, so that no smoothed value is left over from the case before.
    engine::GameObject* object = engine::Instantiate(PenguinTemplate(), {0.0f, 0.0f, 0.0f});
    auto* controller = object->GetComponent<PenguinAnimationController>();
    Frame(1.0);
    controller->SetVerticalMovement(c.from);  // a frame time of 1 jumps straight there
    ASSERT_FLOAT_EQ(controller->VerticalMovement(), c.from);
    Frame(0.1);
    controller->SetVerticalMovement(c.to);
    EXPECT_NEAR(controller->VerticalMovement(), c.expected, 1e-6f);
    EXPECT_FLOAT_EQ(object->GetComponent<engine::Animator>()->GetFloat("VerticalMovement"),
                    c.expected);
  }
}

}  // namespace
}  // namespace glacium::testing
