/*
 * Checks ray queries against a column of static boxes, and the layer names and masks that filter
 * them. The fixture stacks the boxes below the origin, and the tests cast from there without
 * running a frame first, so a query has to see colliders as soon as they are created or switched
 * off. The layer test at the end needs no scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace engine::physics_test {
namespace {

class RaycastTest : public PhysicsScene {
 protected:
  void SetUp() override {
    environment = LayerMask::AddLayer("Environment");
    // Made far to near, so a cast that kept Box2D's first report would get the far one.
    Box("far ground", {0, -6}, false, environment);
    Box("near ground", {0, -3}, false, environment);
    Box("default box", {0, -2}, false);
    // The nearest box, with its top at y = -0.5, and on the masked layer, so only the rule that
    // casts skip triggers keeps it out of the results.
    Box("pond trigger", {0, -1}, true, environment);
  }
  int environment = -1;
};

TEST_F(RaycastTest, DownwardCastKeepsClosestSolidHitOnTheMask) {
  struct Case {
    const char* name;
    int mask;
    float distance;
    const char* hit;  // null: no hit
    float pointY;
  };
  const Case cases[] = {
      {"environment only: trigger skipped, default box ignored",
       LayerMask::GetMask({"Environment"}), 10, "near ground", -2.5f},
      {"every layer: the default box is nearest", LayerMask::ALL, 10, "default box", -1.5f},
      {"too short to reach the near ground", LayerMask::GetMask({"Environment"}), 2, nullptr, 0},
      {"empty mask", 0, 10, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, -1}, c.distance, c.mask);
    if (!c.hit) {
      EXPECT_FALSE(hit);
      EXPECT_EQ(hit.point, Vector2(0, 0));
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), c.hit);
    EXPECT_NEAR(hit.point.x, 0, 1e-5);
    EXPECT_NEAR(hit.point.y, c.pointY, 1e-5);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5);
    EXPECT_NEAR(hit.distance, -c.pointY, 1e-5);
    // The share of the cast length that was used: 2.5 / 10 = 0.25 for the near ground.
    EXPECT_NEAR(hit.fraction, -c.pointY / c.distance, 1e-5);
  }
}

TEST_F(RaycastTest, DirectionIsNormalisedAndZeroDirectionIsRefused) {
  // The direction has length 7, yet the distance must come back in world units, as for a unit
  // vector.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, -7}, 10, LayerMask::GetMask({"Environment"}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10, LayerMask::ALL));
}

TEST_F(RaycastTest, DisabledColliderIsNotHit) {
  GameObject* near = SceneManager::GetActiveScene().Find("near ground");
  near->GetComponent<Collider2D>()->SetEnabled(false);
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, -1}, 10, LayerMask::GetMask({"Environment"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "far ground");
}

TEST(LayerMaskTest, NamesIndicesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  int penguin = LayerMask::AddLayer("Penguin");
  EXPECT_GT(penguin, 0);
  EXPECT_EQ(LayerMask::AddLayer("Penguin"), penguin);
  EXPECT_EQ(LayerMask::LayerToName(penguin), "Penguin");
  EXPECT_EQ(LayerMask::NameToLayer("No such layer"), -1);
  EXPECT_EQ(LayerMask::AddLayer(""), -1);
  // An unknown name adds no bit, although its index is -1. If "Penguin" were layer 8, the mask
  // would be 1 | 256 = 257.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Penguin", "No such layer"}), 1 | (1 << penguin));
}

}  // namespace
}  // namespace engine::physics_test
