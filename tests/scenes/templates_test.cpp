/*
 * Runs the shipped rider, hazard and coin templates together through real frames and checks what a
 * meeting does to the rider. In both tests a pickup and an ice block are put at the same point, so
 * the rider that PenguinManager creates for the block touches the pickup. Frame advances the scene
 * and penguins.Update then brings the rider list up to date, so the loops call them in that order.
 */
#include "scenes/templates.h"

#include <gtest/gtest.h>

#include "behaviours/state_behaviours.h"
#include "creatures/penguin_manager.h"
#include "creatures/pickup_manager.h"
#include "creatures/rider_poses.h"
#include "engine/render/sprite_renderer.h"
#include "tests/creatures/creature_scene.h"

namespace glacium::testing {
namespace {

// The shipped rider and hazard, with their art and animators, meeting through the physics step.
class TemplatesTest : public CreatureScene {
 protected:
  TemplatesTest() {
    StateBehaviours::Register();
    // Fills in the templates on gameManager, from which the tests take sealTemplate and
    // collectableTemplate for their own PickupManagers.
    Templates::AssignPickups(*gameManager);
    penguins.penguinTemplate =
        Templates::Skin("penguin0", "art/penguin_classic.svg", {0.5f, 0.02f});
  }

  PenguinManager penguins{0.0f, false};
};

TEST_F(TemplatesTest, ARiderTakenByAHazardShowsItsHitPictureAndThenGoes) {
  PickupManager seals(0, {20.0f, -3.0f}, {24.0f, -3.0f}, {{60.0f, -3.0f, 0.0f}},
                      gameManager->sealTemplate);
  seals.SpawnPickup(false);
  const IceBlock& block = NewBlock(60.0f, -3.0f);
  Frame();
  // Given a block, Update adds a rider for it. The later calls pass nullptr, so no second rider
  // appears and the counts stay about this one.
  penguins.Update(&block);
  ASSERT_EQ(penguins.PenguinCount(), 1);
  // The Ref turns false once the object is destroyed, which is how the end of the test sees that
  // the rider has gone. The plain component pointers below may be used only while the rider
  // exists.
  engine::Ref<engine::GameObject> rider = penguins.PenguinList()[0].GameObject();
  auto* poses = rider->GetComponent<RiderPoses>();
  auto* display = rider->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(poses->hitSprite, nullptr);
  // The two pictures must differ, or the later check for the hit picture would pass without any
  // change.
  ASSERT_NE(poses->hitSprite, poses->ridingSprite);
  EXPECT_EQ(display->sprite(), poses->ridingSprite);

  // The contact, then a frame for the animator to change state and one for the picture.
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    penguins.Update(nullptr);
  }
  EXPECT_EQ(seals.NumberCollected(), 1);
  EXPECT_EQ(Kills(), 1);
  ASSERT_TRUE(rider) << "the rider stays to show what happened";
  EXPECT_EQ(rider->transform().childCount(), 0) << "the hazard took the body it touched with";
  EXPECT_EQ(display->sprite(), poses->hitSprite);
  // The rider still counts while it shows the hit, although its kill is already recorded.
  EXPECT_EQ(penguins.PenguinCount(), 1);

  // The hit lasts under half a second; then the rider goes and leaves the list.
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    penguins.Update(nullptr);
  }
  EXPECT_FALSE(rider);
  EXPECT_EQ(penguins.PenguinCount(), 0);
}

TEST_F(TemplatesTest, ARiderCollectingACoinRidesOnWithItsOwnPicture) {
  PickupManager coins(2, {20.0f, -3.0f}, {24.0f, -3.0f}, {{60.0f, -3.0f, 0.0f}},
                      gameManager->collectableTemplate);
  coins.SpawnPickup(false);
  const IceBlock& block = NewBlock(60.0f, -3.0f);
  Frame();
  penguins.Update(&block);
  engine::Ref<engine::GameObject> rider = penguins.PenguinList()[0].GameObject();
  // More than the 33 frames after which the hazard's rider is gone in the test above, so a rider
  // sent away by mistake would have disappeared by now.
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    penguins.Update(nullptr);
  }
  EXPECT_EQ(coins.NumberCollected(), 1);
  EXPECT_EQ(Score(), 2);
  ASSERT_TRUE(rider);
  // The child object is the body the rider touches with; a hazard removes it, a coin leaves it in
  // place.
  EXPECT_EQ(rider->transform().childCount(), 1);
  EXPECT_EQ(rider->GetComponent<engine::SpriteRenderer>()->sprite(),
            rider->GetComponent<RiderPoses>()->ridingSprite);
}

}  // namespace
}  // namespace glacium::testing
