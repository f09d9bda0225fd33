/*
 * Checks where pickups and bears are placed, what collecting them changes, and when they leave
 * play. Placement looks at a process-wide registry of the pickups in play, so what one manager or
 * test leaves there can shift another's places. For this reason the loops clear their manager
 * after each round. Random places are checked by their bounds over many rounds, not by exact
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/bear_pickup_manager.h"
#include "creatures/penguin_manager.h"
#include "creatures/pickup_manager.h"
#include "engine/core/random.h"
#include "tests/creatures/creature_scene.h"

namespace glacium::testing {
namespace {

class PickupManagerTest : public CreatureScene {
 protected:
  /// A registered pickup with no object, standing in for one of another manager.
  std::shared_ptr<Pickup> Other(float x) {
    return Pickup::Create(2, engine::Template(), {x, -3.0f, 0.0f}, nullptr);
  }
  static engine::Vector3 Last(const PickupManager& manager) {
    return manager.PickupList().back()->Position();
  }
  // A curve with a single key gives the same height at every x.
  void FlatBedrock(float height) { driver->bedrockCurve = engine::Curve({{0.0f, height}}); }
};

TEST_F(PickupManagerTest, TheFirstPickupComesFromTheListAndLaterOnesFromTheRectangle) {
  PickupManager manager(2, {30.0f, -3.0f}, {38.0f, -3.0f}, {{7.0f, 1.0f, 0.5f}},
                        PickupTemplate("fish"));
  manager.SpawnPickup(false);
  ASSERT_EQ(manager.PickupList().size(), 1u);
  EXPECT_EQ(Last(manager), (engine::Vector3{7.0f, 1.0f, 0.5f}));
  // A place from the list does not switch sides, so the first random spawn still uses the left
  // part.
  EXPECT_TRUE(manager.SpawnLeftSide());

  // Collecting takes two calls: the first takes the pickup out of play and scores it, the second
  // makes the manager count it and place a new one.
  manager.PickupList().back()->CollectPickup();
  manager.PickupCollected();
  ASSERT_EQ(manager.PickupList().size(), 1u);
  engine::Vector3 p = Last(manager);
  EXPECT_GE(p.x, 30.0f);
  EXPECT_LE(p.x, 39.0f);  // the left part reaches 5 past the middle, 34
  EXPECT_EQ(p.y, -3.0f);
  EXPECT_EQ(manager.NumberCollected(), 1);
  EXPECT_EQ(manager.TotalScore(), 2);
}

TEST_F(PickupManagerTest, EachPartOfTheSealRectangleReachesFivePastItsMiddle) {
  PickupManager manager(0, {20.0f, -3.0f}, {24.0f, -3.0f}, {}, PickupTemplate("seal", 2.0f));
  float lowest[2] = {100.0f, 100.0f};
  float highest[2] = {-100.0f, -100.0f};
  for (int i = 0; i < 400; ++i) {
    // The side is read before the spawn because a spawn toggles it.
    int side = manager.SpawnLeftSide() ? 0 : 1;
    manager.SpawnPickup(true);
    engine::Vector3 p = Last(manager);
    EXPECT_EQ(p.y, -3.0f);
    EXPECT_EQ(p.z, 2.0f) << "the template depth";
    lowest[side] = std::min(lowest[side], p.x);
    highest[side] = std::max(highest[side], p.x);
    manager.Clear();  // nothing left in play to steer clear of
  }
  // The middle is 22, so the left part is 20 to 22 + 5 = 27 and the right part 22 - 5 = 17 to 24.
  EXPECT_GE(lowest[0], 20.0f);
  EXPECT_LE(highest[0], 27.0f);
  EXPECT_GT(highest[0], 24.0f) << "the left part reaches past the rectangle";
  EXPECT_GE(lowest[1], 17.0f);
  EXPECT_LE(highest[1], 24.0f);
  EXPECT_LT(lowest[1], 20.0f) << "the right part reaches past the rectangle";
}

struct RerollCase {
  const char* name;
  float otherX;
  const char* placedLine;
  bool rolledAgain;
};

class PickupRerollTest : public PickupManagerTest,
                         public ::testing::WithParamInterface<RerollCase> {};

TEST_P(PickupRerollTest, ARandomPlaceNearAPickupInPlayIsRolledOnceMore) {
  const RerollCase& c = GetParam();
  auto other = Other(c.otherX);
  // The parts are 10 to 16 and 6 to 11, so both rolls land at most 5 from a pickup at 11, and the
  // second place is kept all the same. A pickup at 40 is at least 24 away.
  PickupManager manager(2, {10.0f, 0.0f}, {12.0f, 0.0f}, {}, PickupTemplate("coin"));
  bool leftBefore = manager.SpawnLeftSide();
  manager.SpawnPickup(true);

  EXPECT_TRUE(Logged(c.placedLine));
  std::string rollLine;
  for (const std::string& line : lines)
    if (line.starts_with("[PICKUP MANAGER] Pickup coin trying placement at: ")) rollLine = line;
  EXPECT_EQ(!rollLine.empty(), c.rolledAgain);
  EXPECT_EQ(rollLine.ends_with(". Try: 0"), c.rolledAgain) << rollLine;
  // A re-roll toggles the side a second time, so the next spawn uses the same part again.
  EXPECT_EQ(manager.SpawnLeftSide(), c.rolledAgain ? leftBefore : !leftBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PickupRerollTest,
    ::testing::Values(RerollCase{"NearAnother", 11.0f,
                                 "[PICKUP MANAGER] Pickup placed: coin. It took 1 tries", true},
                      RerollCase{"ClearOfEveryOther", 40.0f,
                                 "[PICKUP MANAGER] Pickup placed: coin. It took 0 tries", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupManagerTest, ABearGoesToTheRoomierSideOfTheNearestPickupInPlay) {
  auto other = Other(24.0f);
  FlatBedrock(-8.0f);
  // The bear manager takes its arguments in another order than PickupManager: the list of places
  // comes second and the rectangle last. The listed x 20 is not used here, because another pickup
  // is in play.
  BearPickupManager bears(0, {{20.0f, -3.0f, 0.0f}}, PickupTemplate("landBear"),
                          PickupTemplate("seaBear"), {18.0f, -3.0f}, {30.0f, -3.0f});
  for (int i = 0; i < 20; ++i) {
    bears.SpawnPickup(false);
    // Left room |19 - 18| = 1, right room |30 - 24 + 5| = 11.
    engine::Vector3 p = Last(bears);
    EXPECT_GE(p.x, 29.0f);
    EXPECT_LE(p.x, 30.0f);
    EXPECT_TRUE(bears.SpawnLeftSide()) << "set to the right, then toggled";
    bears.Clear();
  }
}

TEST_F(PickupManagerTest, ReversedRandomBoundsAreUsedAsTheyCome) {
  auto other = Other(20.0f);
  FlatBedrock(-8.0f);
  // Left room |15 - 18| = 3, right room |19 - 20 + 5| = 4: the right range is [25, 19].
  BearPickupManager bears(0, {}, PickupTemplate("landBear"), PickupTemplate("seaBear"),
                          {18.0f, -3.0f}, {19.0f, -3.0f});
  // Guards against a range that always yields its first bound: with [25, 19] every place would
  // then be 25 and the bounds below would still hold.
  bool variety = false;
  for (int i = 0; i < 20; ++i) {
    bears.SpawnPickup(false);
    engine::Vector3 p = Last(bears);
    EXPECT_GE(p.x, 19.0f);
    EXPECT_LE(p.x, 25.0f);
    variety = variety || p.x != 25.0f;
    bears.Clear();
  }
  EXPECT_TRUE(variety);
}

TEST_F(PickupManagerTest, ABearIsPushedAwayFromTheLastCollectedOne) {
  FlatBedrock(-8.0f);
  for (int i = 0; i < 20; ++i) {
    BearPickupManager bears(0, {{28.0f, -3.0f, 0.0f}}, PickupTemplate("landBear"),
                            PickupTemplate("seaBear"), {18.0f, -3.0f}, {30.0f, -3.0f});
    bears.SpawnPickup(false);  // alone in play: placed as listed
    ASSERT_EQ(Last(bears).x, 28.0f);
    // The other pickup enters after the first spawn, since the bear takes its listed place only
    // while it is alone.
    auto other = Other(18.0f);
    bears.PickupList().back()->CollectPickup();
    bears.PickupCollected();
    // Right of the other one, in [23, 30]; within 5 of 28 it is pushed 5 further away, which
    // may leave the rectangle.
    float x = Last(bears).x;
    // A roll of 27 ends at 22 and one of 29 at 34. Anything strictly between 23 and 33 would mean
    // that the push did not happen.
    EXPECT_TRUE(x <= 23.0f || x >= 33.0f) << x;
    EXPECT_GE(x, 18.0f);
    EXPECT_LE(x, 35.0f);
    EXPECT_EQ(bears.NumberCollected(), 1);
    bears.Clear();
    // Without this the next round's first bear would not be alone and would miss its listed place.
    other->Destroy();
  }
}

// A flat bed height with the bear's expected height and template.
struct TerrainCase {
  const char* name;
  float bedrock;
  float y;
  const char* templateName;
};

class BearTerrainTest : public PickupManagerTest,
                        public ::testing::WithParamInterface<TerrainCase> {};

TEST_P(BearTerrainTest, TheBedrockPicksLandOrSeaAndTheHeight) {
  const TerrainCase& c = GetParam();
  FlatBedrock(c.bedrock);
  BearPickupManager bears(0, {{25.0f, -3.0f, 0.0f}}, PickupTemplate("landBear", 4.0f),
                          PickupTemplate("seaBear", 1.0f), {18.0f, -3.0f}, {30.0f, -3.0f});
  bears.SpawnPickup(false);
  const Pickup& bear = *bears.PickupList().back();
  EXPECT_EQ(bear.Position().x, 25.0f);
  EXPECT_EQ(bear.Position().y, c.y);
  ASSERT_NE(bear.Object(), nullptr);
  EXPECT_EQ(bear.Object()->name(), c.templateName);
}

// On land the bear stands on the bed, whatever height was listed. At sea it takes the higher of -3
// and the bed, so a bed at -1 lifts it to -1 but still gives a sea bear.
INSTANTIATE_TEST_SUITE_P(Bedrock, BearTerrainTest,
                         ::testing::Values(TerrainCase{"Land", 2.0f, 2.0f, "landBear"},
                                           TerrainCase{"DeepSea", -8.0f, -3.0f, "seaBear"},
                                           TerrainCase{"ShallowSeaLifts", -1.0f, -1.0f, "seaBear"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupManagerTest, CollectingTheSamePickupTwiceAddsItsValueOnce) {
  PickupManager manager(5, {30.0f, -3.0f}, {38.0f, -3.0f}, {}, PickupTemplate("fish"));
  manager.SpawnPickup(false);
  Pickup& fish = *manager.PickupList().back();
  fish.CollectPickup();
  // The second call changes nothing, so the score is 5 and not 10. The collider is switched off at
  // once, which keeps later physics steps from finding the pickup again.
  fish.CollectPickup();
  EXPECT_EQ(Score(), 5);
  EXPECT_TRUE(fish.Collected());
  EXPECT_TRUE(Pickup::GlobalPickupList().empty());
  EXPECT_FALSE(fish.Object()->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(PickupManagerTest, CheckingForCollectedPickupsReplacesThemWithoutCountingThem) {
  PickupManager manager(2, {30.0f, -3.0f}, {38.0f, -3.0f}, {}, PickupTemplate("coin"));
  EXPECT_FALSE(manager.CheckIfPickupCollected());
  manager.SpawnPickups({{31.0f, -3.0f}, {35.0f, -3.0f}});
  manager.PickupList()[0]->CollectPickup();
  // The collected pickup is taken out and its replacement goes to the end, so the one at 35 moves
  // up to index 0.
  EXPECT_TRUE(manager.CheckIfPickupCollected());
  ASSERT_EQ(manager.PickupList().size(), 2u);
  EXPECT_EQ(manager.PickupList()[0]->Position().x, 35.0f);
  // The manager's own totals grow through PickupCollected, which this path does not use.
  EXPECT_EQ(manager.NumberCollected(), 0);
  EXPECT_EQ(manager.TotalScore(), 0);
}

TEST_F(PickupManagerTest, NearestRegisteredPickupTakesTheEarliestOnATie) {
  std::shared_ptr<Pickup> nearest;
  EXPECT_FALSE(Pickup::NearestRegisteredPickup({0.0f, 0.0f}, nearest));
  // With nothing registered no radius is large enough.
  EXPECT_FALSE(Pickup::PickupNearTargetPos({0.0f, 0.0f}, 100.0f));
  auto a = Other(8.0f);
  auto b = Other(12.0f);
  // Both are 2 away from x 10, so the order of registration decides; the y of 50 plays no part.
  ASSERT_TRUE(Pickup::NearestRegisteredPickup({10.0f, 50.0f}, nearest));
  EXPECT_EQ(nearest, a);
  EXPECT_TRUE(Pickup::PickupNearTargetPos({10.0f, 50.0f}, 2.01f)) << "only x counts";
  EXPECT_FALSE(Pickup::PickupNearTargetPos({10.0f, 0.0f}, 2.0f)) << "strictly nearer";
}

TEST_F(PickupManagerTest, ADestroyedPickupVanishesOnceItsAnimationHasFinished) {
  PickupManager manager(2, {30.0f, -3.0f}, {38.0f, -3.0f}, {}, PickupTemplate("coin", 0, true));
  manager.SpawnPickup(false);
  engine::Ref<engine::GameObject> coin = manager.PickupList().back()->Object();
  manager.Clear();
  Frame();
  Frame();
  ASSERT_NE(coin, nullptr) << "waiting for its animation";
  // The test controller has no clip that would set this, so the test sets it by hand. Until then
  // the object outlives its removal from the manager.
  coin->GetComponent<engine::Animator>()->SetBool("FinishedAnimation", true);
  Frame();
  EXPECT_EQ(coin, nullptr);
}

TEST_F(PickupManagerTest, ALevelsPickupsLeaveTheRegistryWhenItsSceneEnds) {
  engine.RegisterScene("Level", [](engine::Scene&) {});
  engine.RegisterScene("Map", [](engine::Scene&) {});
  ASSERT_TRUE(engine.LoadSceneNow("Level"));
  std::shared_ptr<Pickup> kept;
  {
    PickupManager bears(0, {18.0f, -3.0f}, {30.0f, -3.0f}, {{26.0f, -3.0f, 0.0f}},
                        PickupTemplate("bear"));
    bears.SpawnPickup(false);
    // This shared pointer keeps the record alive after the registry has let go of it, so that it
    // can be examined below.
    kept = bears.PickupList().back();
  }  // the manager is forgotten; its bear is never cleared
  EXPECT_TRUE(Pickup::PickupNearTargetPos({28.0f, 0.0f}, 5.0f)) << "in play while its scene lives";
  // Loading the next scene destroys the bear's object and takes its entry out. A leftover entry
  // would make later placements avoid a pickup that is no longer there.
  ASSERT_TRUE(engine.LoadSceneNow("Map"));
  EXPECT_TRUE(Pickup::GlobalPickupList().empty());
  EXPECT_FALSE(Pickup::PickupNearTargetPos({28.0f, 0.0f}, 5.0f));
  EXPECT_EQ(kept->Object(), nullptr);
  EXPECT_EQ(kept->Position().x, 26.0f) << "the record stays readable";
}

}  // namespace
}  // namespace glacium::testing
