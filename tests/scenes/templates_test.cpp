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
    creatures = engine::SceneManager::GetActiveScene()
                    .CreateGameObject("Creatures")
                    ->AddComponent<CreatureDirector>();
    Templates::AssignPickups(*creatures);
    penguins.penguinTemplate =
        Templates::Skin("penguin0", "art/penguin_classic.svg", {0.5f, 0.02f});
  }

  CreatureDirector* creatures = nullptr;
  PenguinManager penguins{0.0f, false};
};

bool HasChild(const engine::GameObject& object, const std::string& name) {
  for (const engine::Transform* child : object.transform().children())
    if (child->gameObject().name() == name) return true;
  return false;
}

TEST_F(TemplatesTest, ARiderTakenByAHazardShowsItsHitPictureAndThenGoes) {
  PickupManager seals(0, {20.0f, -3.0f}, {24.0f, -3.0f}, {{60.0f, -3.0f, 0.0f}},
                      creatures->sealTemplate);
  seals.SpawnPickup(false);
  const IceBlock& block = NewBlock(60.0f, -3.0f);
  Frame();
  penguins.Update(&block);
  ASSERT_EQ(penguins.PenguinCount(), 1);
  engine::Ref<engine::GameObject> rider = penguins.PenguinList()[0].GameObject();
  auto* poses = rider->GetComponent<RiderPoses>();
  auto* display = rider->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(poses->hitSprite, nullptr);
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
  EXPECT_FALSE(HasChild(*rider, "Body")) << "the hazard took the body it touched with";
  EXPECT_EQ(display->sprite(), poses->hitSprite);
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
                      creatures->collectableTemplate);
  coins.SpawnPickup(false);
  const IceBlock& block = NewBlock(60.0f, -3.0f);
  Frame();
  penguins.Update(&block);
  engine::Ref<engine::GameObject> rider = penguins.PenguinList()[0].GameObject();
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    penguins.Update(nullptr);
  }
  EXPECT_EQ(coins.NumberCollected(), 1);
  EXPECT_EQ(Score(), 2);
  ASSERT_TRUE(rider);
  EXPECT_TRUE(HasChild(*rider, "Body"));
  EXPECT_EQ(rider->GetComponent<engine::SpriteRenderer>()->sprite(),
            rider->GetComponent<RiderPoses>()->ridingSprite);
}

// A rider whose block goes over the sea: its body keeps the straight fall that decides what it
// touches, and its picture swims off seawards at the surface with the water over its lower half.
class SwimTest : public TemplatesTest {
 protected:
  SwimTest() {
    // Deep sea from x 10 on; an island above the sea at x 40.
    driver->bedrockCurve = engine::Curve(
        {{0, 2, 0, 0}, {8, -12, 0, 0}, {36, -12, 0, 0}, {40, 1, 0, 0}, {44, -12, 0, 0}});
  }
  /// Drops a rider on a block at `x`, 0.2 above the sea, and lets the block go.
  engine::GameObject& Drop(float x) {
    const int id = NewBlock(x, 0.2f).id;
    Frame();
    penguins.Update(&BlockById(id));
    BlockById(id).destroyFlag = true;
    return *penguins.PenguinList()[0].GameObject();
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      Frame(0.05);
      penguins.Update(nullptr);
    }
  }
  static engine::GameObject* Child(engine::GameObject& object, const std::string& name) {
    for (engine::Transform* child : object.transform().children())
      if (child->gameObject().name() == name) return &child->gameObject();
    return nullptr;
  }
};

TEST_F(SwimTest, APictureSwimsOffWhileTheBodyKeepsTheFallAndBothEndTogether) {
  engine::Ref<engine::GameObject> rider = &Drop(20.0f);
  engine::GameObject* body = Child(*rider, "Body");
  engine::GameObject* water = Child(*rider, "Swim Water");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(water, nullptr);
  EXPECT_FALSE(water->activeSelf()) << "no water is drawn over a rider on the ice";

  Frames(20);  // 1 s: the fall has gone 1 unit down from 0.2
  EXPECT_FALSE(penguins.PenguinList()[0].Swimming()) << "it splashes in first";
  EXPECT_EQ(rider->transform().position(), (engine::Vector3{20.0f, 0.0f, 0.0f}))
      << "at the surface, not under it";
  Frames(20);
  ASSERT_TRUE(penguins.PenguinList()[0].Swimming());
  EXPECT_NEAR(body->transform().position().x, 20.0f, 1e-4f);
  EXPECT_NEAR(body->transform().position().y, -1.8f, 1e-3f);
  const engine::Vector3 shown = rider->transform().position();
  EXPECT_GT(shown.x, 21.5f) << "it swims seawards";
  EXPECT_GE(shown.y, -Penguin::SWIM_DEPTH - 1e-4f) << "at the surface, not sinking";
  EXPECT_TRUE(water->activeSelf());
  EXPECT_NE(rider->GetComponent<engine::SpriteRenderer>()->sprite(),
            rider->GetComponent<RiderPoses>()->fallingSprite)
      << "a swimmer does not wear the frightened fall picture";

  // The island at x 40: it climbs out over the rock and never stands inside it.
  for (int frame = 0; frame < 100 && rider; ++frame) {
    Frames(1);
    const engine::Vector3 p = rider->transform().position();
    EXPECT_GE(p.y, driver->Bedrock(p.x) - 1e-4f) << "at x " << p.x;
  }
  // The fall ends 10 s after it began; the picture is out beyond the removal distance by then,
  // and the record goes with the fall, as it did when nothing was shown swimming.
  Frames(200 - 140);
  ASSERT_EQ(penguins.PenguinCount(), 1);
  EXPECT_NEAR(body->transform().position().y, -9.8f, 1e-3f);
  Frames(6);
  EXPECT_EQ(penguins.PenguinCount(), 0);
  EXPECT_FALSE(rider);
}

TEST_F(SwimTest, ASwimmerStillInSightWhenTheFallEndsTouchesNothingMoreAndGoesOnSwimming) {
  // Shallow water: the fall rests on the sea floor at -3 and is over after 1.5 s there.
  driver->bedrockCurve = engine::Curve({{0, -3, 0, 0}, {60, -3, 0, 0}});
  engine::Ref<engine::GameObject> rider = &Drop(10.0f);
  engine::GameObject* body = Child(*rider, "Body");
  Frames(20 * 5);  // 3.2 s down, 1.5 s at rest
  ASSERT_EQ(penguins.PenguinCount(), 1);
  EXPECT_FALSE(body->activeSelf()) << "an ended fall collects and meets nothing";
  EXPECT_LT(rider->transform().position().x, Penguin::DELETE_DISTANCE);
  Frames(20 * 7);
  EXPECT_EQ(penguins.PenguinCount(), 0);
}

TEST_F(SwimTest, OverDryLandARiderFallsAndRestsAsBefore) {
  driver->bedrockCurve = engine::Curve({{0, 2, 0, 0}, {60, 2, 0, 0}});
  const int id = NewBlock(10.0f, 4.0f).id;
  Frame();
  penguins.Update(&BlockById(id));
  BlockById(id).destroyFlag = true;
  engine::Ref<engine::GameObject> rider = penguins.PenguinList()[0].GameObject();
  Frames(20 * 3);
  ASSERT_EQ(penguins.PenguinCount(), 1);
  EXPECT_FALSE(penguins.PenguinList()[0].Swimming());
  EXPECT_EQ(rider->transform().position(), (engine::Vector3{10.0f, 2.0f, 0.0f}));
  Frames(20);
  EXPECT_EQ(penguins.PenguinCount(), 0);
}

}  // namespace
}  // namespace glacium::testing
