/*
 * Carries a penguin into a trigger and checks what the contact does to the pickup, the score, the
 * kill count and the penguin itself. A block places the penguin, the physics step of the next
 * frame makes the contact, and a further manager update brings the penguin list up to date. So
 * each test depends on the order frame, update, frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "creatures/kill_penguin.h"
#include "creatures/penguin_manager.h"
#include "creatures/pickup_manager.h"
#include "tests/creatures/creature_scene.h"

namespace glacium::testing {
namespace {

// A penguin carried into a pickup's trigger by its block, the contact made by the physics step.
class CollectionTest : public CreatureScene {
 protected:
  CollectionTest() { penguins.penguinTemplate = PenguinTemplate(); }

  /// Drops a penguin on a block at `x`, which puts it there at once; it meets what is there
  /// in the next frame's physics step.
  void PenguinAt(float x) {
    // The block has the height of the pickups, -3, so its rider starts inside their trigger.
    const IceBlock& block = NewBlock(x, -3.0f);
    Frame();
    penguins.Update(&block);
  }

  // With a spawn time of 0 the drop is overdue after one frame of 0.02 s, which is why PenguinAt
  // runs a frame before its update.
  PenguinManager penguins{0.0f, false};
};

struct CollectionCase {
  const char* name;
  std::int32_t value;
  bool penguinSurvives;
};

class PickupCollectionTest : public CollectionTest,
                             public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(PickupCollectionTest, APenguinTouchingAPickupCollectsItAndANewOneIsPlaced) {
  const CollectionCase& c = GetParam();
  // The listed place is x 60 and the replacement comes from a rectangle near x 20, so the penguin
  // cannot touch the new pickup as well.
  PickupManager seals(c.value, {20.0f, -3.0f}, {24.0f, -3.0f}, {{60.0f, -3.0f, 0.0f}},
                      PickupTemplate("pickup"));
  seals.SpawnPickup(false);
  std::shared_ptr<Pickup> first = seals.PickupList().back();
  engine::Ref<engine::GameObject> firstObject = first->Object();

  PenguinAt(60.0f);
  ASSERT_EQ(penguins.PenguinCount(), 1);
  engine::Ref<engine::GameObject> penguin = penguins.PenguinList()[0].GameObject();
  EXPECT_EQ(seals.NumberCollected(), 0) << "no contact before the physics step";
  Frame();
  // Offering no block keeps a second penguin from dropping, which would spoil the count below.
  penguins.Update(nullptr);

  EXPECT_TRUE(first->Collected());
  EXPECT_EQ(seals.NumberCollected(), 1);
  EXPECT_EQ(seals.TotalScore(), c.value);
  EXPECT_EQ(Score(), c.value);
  ASSERT_EQ(seals.PickupList().size(), 1u);
  EXPECT_NE(seals.PickupList()[0], first);
  EXPECT_EQ(Pickup::GlobalPickupList().size(), 1u);
  EXPECT_EQ(bool(penguin), c.penguinSurvives);
  EXPECT_EQ(penguins.PenguinCount(), c.penguinSurvives ? 1 : 0);
  EXPECT_EQ(firstObject, nullptr) << "without an animator the collected copy goes at once";
}

// The name is used for the test's title alone, so the value decides the outcome: 2 spares the
// penguin, 0 costs its life.
INSTANTIATE_TEST_SUITE_P(Kinds, PickupCollectionTest,
                         ::testing::Values(CollectionCase{"Coin", 2, true},
                                           CollectionCase{"Seal", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionTest, OnlyPenguinsCollect) {
  PickupManager coins(2, {20.0f, -3.0f}, {24.0f, -3.0f}, {{60.0f, -3.0f, 0.0f}},
                      PickupTemplate("coin"));
  coins.SpawnPickup(false);
  penguins.penguinTemplate = PenguinTemplate();
  PenguinAt(60.0f);
  penguins.PenguinList()[0].GameObject()->SetLayer(environmentLayer);
  Frame();
  EXPECT_EQ(coins.NumberCollected(), 0);
  EXPECT_FALSE(coins.PickupList()[0]->Collected());
}

TEST_F(CollectionTest, KillPenguinCountsEveryVisitorAndHitsOnlyPenguins) {
  engine::Template hazard("bear", [](engine::GameObject& object) {
    object.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    object.AddComponent<engine::Animator>()->SetController(CreatureController());
    object.AddComponent<KillPenguin>();
  });
  engine::GameObject* bear = engine::Instantiate(hazard, {60.0f, -3.0f, 0.0f});
  // The rock is built like a penguin and differs by its layer, so it shows that the count ignores
  // the layer while the "Hit" animation depends on it.
  engine::GameObject* rock = engine::Instantiate(PenguinTemplate("rock"), {60.0f, -3.0f, 0.0f});
  rock->SetLayer(environmentLayer);
  Frame();
  EXPECT_EQ(Kills(), 1);
  auto* animator = bear->GetComponent<engine::Animator>();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

  PenguinAt(60.0f);
  Frame();
  // One for the rock and one for the penguin: the rock still overlaps the bear but is not counted
  // again.
  EXPECT_EQ(Kills(), 2);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Hit");
}

}  // namespace
}  // namespace glacium::testing
