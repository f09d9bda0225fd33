/*
 * Checks at what height a pickup is shown when ice covers its place. The first half calls the
 * height calculation directly with a fixed row of blocks and a bedrock curve. The second half
 * places real pickups, changes the driver's sheet and runs frames, to see the object follow the
 * ice while the pickup's own position stays as placed.
 */
#include "creatures/pickup_ice_lift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/penguin_manager.h"
#include "creatures/pickup_manager.h"
#include "engine/core/curve.h"
#include "tests/creatures/creature_scene.h"

namespace glacium::testing {
namespace {

IceBlock Block(float westWall, float eastWall, float thickness, float elevation, bool grounded,
               bool destroyFlag = false) {
  IceBlock block;
  block.westWall = westWall;
  block.eastWall = eastWall;
  block.center = (westWall + eastWall) * 0.5f;
  block.thickness = thickness;
  block.elevation = elevation;
  block.grounded = grounded;
  block.destroyFlag = destroyFlag;
  return block;
}

// Grounded ice on land, then a deep floating shelf, a flagged block, a thin floating one, and a
// thick one floating close over a shallow bank.
std::vector<IceBlock> Sheet() {
  // A block reaches from its elevation down by its thickness: the shelf over 10 to 20 spans 1 to
  // -9, the thin one 0.3 to -2.7. No block covers 40 to 45.
  return {Block(0, 10, 8, 6, true), Block(10, 20, 10, 1, false), Block(20, 30, 10, 1, false, true),
          Block(30, 40, 3, 0.3f, false), Block(45, 55, 9.8f, 0.98f, false)};
}

engine::Curve Bedrock() {
  return engine::Curve({{0, -2, 0, 0}, {10, -20, 0, 0}, {40, -20, 0, 0}, {45, -10, 0, 0}});
}

constexpr PickupIceLift::Extent COIN{0.0f, 0.6f};
constexpr PickupIceLift::Extent SEAL{0.6f, 0.7f};

struct LiftCase {
  const char* name;
  float x;
  float y;
  bool hazard;
  PickupIceLift::Extent extent;
  float shown;
};

class ShownHeightTest : public ::testing::TestWithParam<LiftCase> {};

TEST_P(ShownHeightTest, APickupInsideTheIceShowsOnItsSurfaceOrAHazardUnderAFloatingShelf) {
  const LiftCase& c = GetParam();
  engine::Curve bedrock = Bedrock();
  EXPECT_FLOAT_EQ(PickupIceLift::ShownHeight({c.x, c.y, 0.5f}, c.hazard, c.extent, Sheet(),
                                             HeightLookup(bedrock)),
                  c.shown);
}

// Under the shelf the seal's top touches the ice's underside: -9 - 0.6 - 0.7 = -10.3. At x 48 the
// underside is -8.82, which would put the seal's lowest point at -10.22, below the bed at -10, so
// it goes on the surface instead. A wall shared by two blocks, x 10, counts as the eastern one:
// 1.6, not 6.6.
INSTANTIATE_TEST_SUITE_P(
    Sheet, ShownHeightTest,
    ::testing::Values(LiftCase{"CoinInGroundedIce", 5, 1, false, COIN, 6.6f},
                      LiftCase{"CoinAboveTheIce", 5, 7, false, COIN, 7},
                      LiftCase{"CoinCentreOnTheSurface", 5, 6, false, COIN, 6},
                      LiftCase{"FishUnderTheShelfTop", 15, -3, false, COIN, 1.6f},
                      LiftCase{"FishOnTheWestWall", 10, -3, false, COIN, 1.6f},
                      LiftCase{"FishBelowTheShelf", 15, -12, false, COIN, -12},
                      LiftCase{"SealSwimsUnderTheShelf", 15, -3, true, SEAL, -10.3f},
                      LiftCase{"SealInGroundedIce", 5, -1, true, SEAL, 6.1f},
                      LiftCase{"SealWithNoRoomUnderTheShelf", 48, -3, true, SEAL, 1.08f},
                      LiftCase{"FishInAFlaggedBlock", 25, -3, false, COIN, -3},
                      LiftCase{"SealInAThinShelf", 35, -2, true, SEAL, -4.0f},
                      LiftCase{"FishBetweenBlocks", 42, -3, false, COIN, -3},
                      LiftCase{"FishPastTheFront", 60, -3, false, COIN, -3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShownHeightTest, WithNoIceEveryPickupKeepsItsPlace) {
  engine::Curve bedrock = Bedrock();
  EXPECT_FLOAT_EQ(PickupIceLift::ShownHeight({15, -3, 0}, true, SEAL, {}, HeightLookup(bedrock)),
                  -3);
}

// The lift on a placed pickup: it follows the driver's sheet each frame and a rider on the
// surface takes what the ice has grown over.
class PickupIceLiftTest : public CreatureScene {
 protected:
  /// A shelf block over x 10 .. 20, floating 10 thick with its surface at 1.
  IceBlock& Shelf() {
    driver->CreateBlock(0, 5.0f);
    IceBlock& block = driver->iceBlocks.front();
    int id = block.id;  // riders find their block by it
    // This assignment overwrites the whole block, so the id is put back afterwards, and so is the
    // calving mark, without which no penguin would be dropped on it.
    block = Block(10, 20, 10, 1, false);
    block.id = id;
    block.willCalve = true;
    return block;
  }
};

TEST_F(PickupIceLiftTest, AFishTheShelfGrowsOverRidesItsSurfaceAndGoesBackWhenTheShelfGoes) {
  PickupManager fish(5, {30, -3}, {38, -3}, {{15, -3, 0}}, PickupTemplate("fish"));
  fish.SpawnPickup(false);
  engine::GameObject* object = fish.PickupList()[0]->Object();
  Frame();
  EXPECT_FLOAT_EQ(object->transform().position().y, -3) << "open water";

  IceBlock& shelf = Shelf();
  Frame();
  // The pickup's box is 1 high, so its position is half a unit above the surface at 1.
  EXPECT_FLOAT_EQ(object->transform().position().y, 1.5f) << "resting on the surface";
  EXPECT_FLOAT_EQ(object->transform().position().x, 15);
  EXPECT_FLOAT_EQ(fish.PickupList()[0]->Position().y, -3) << "the placement is kept";

  shelf.elevation = 2;
  Frame();
  EXPECT_FLOAT_EQ(object->transform().position().y, 2.5f);
  // A marked block counts as no ice even while it is still in the driver's list.
  shelf.destroyFlag = true;
  Frame();
  EXPECT_FLOAT_EQ(object->transform().position().y, -3);
}

TEST_F(PickupIceLiftTest, ARiderOnTheSurfaceTakesALiftedFish) {
  PickupManager fish(5, {30, -3}, {38, -3}, {{15, -3, 0}}, PickupTemplate("fish"));
  fish.SpawnPickup(false);
  PenguinManager penguins(0.0f, false);
  penguins.penguinTemplate = PenguinTemplate();
  const IceBlock& shelf = Shelf();
  Frame();
  penguins.Update(&shelf);
  // The penguin stands at y 1 on the shelf. The fish was placed at -3, far out of its reach, so
  // the contact can come about only through the lift.
  ASSERT_EQ(penguins.PenguinCount(), 1);
  Frame();
  penguins.Update(nullptr);
  Frame();
  EXPECT_EQ(fish.NumberCollected(), 1);
  EXPECT_EQ(Score(), 5);
}

}  // namespace
}  // namespace glacium::testing
