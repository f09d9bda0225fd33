/*
 * Checks a sprite that stands for one block of the driver's sheet. The fixture runs a frame to get
 * the driver's start over with, then fills in three blocks and binds the view to the middle one.
 * The tests change the sheet, run another frame and look at the marker object's transform, its
 * colour or whether it still exists.
 */
#include "presentation/ice_block_view.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace glacium {
namespace {

using engine::Vector3;

// Sets the centre halfway between the walls, so Block(1, 3, 8, 9) has its centre at 2 and is 2
// wide.
IceBlock Block(float west, float east, float thickness, float elevation) {
  IceBlock block;
  block.westWall = west;
  block.eastWall = east;
  block.center = (west + east) * 0.5f;
  block.thickness = thickness;
  block.elevation = elevation;
  return block;
}

class IceBlockViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system_ = engine_.activeScene().CreateGameObject("Sheet")->AddComponent<GlaciumSystem>();
    marker_ = engine_.activeScene().CreateGameObject("Marker");
    sprite_ = marker_->AddComponent<engine::SpriteRenderer>();
    view_ = marker_->AddComponent<IceBlockView>();
    engine_.RunFrame(0.0);  // the driver's first start empties the sheet
    system_->iceBlocks = {Block(0, 1, 10, 12), Block(1, 3, 8, 9), Block(3, 4, 6, 0.6f)};
    // Index 1 only picks the block at this moment; the view must then keep to that block even when
    // its index changes.
    view_->Init(*system_, 1);
  }

  Vector3 position() const { return marker_->transform().position(); }

  engine::Engine engine_;
  GlaciumSystem* system_ = nullptr;
  engine::GameObject* marker_ = nullptr;
  engine::SpriteRenderer* sprite_ = nullptr;
  IceBlockView* view_ = nullptr;
};

TEST_F(IceBlockViewTest, CoversItsBlockAndKeepsToItAsNewIceEntersAtTheDivide) {
  EXPECT_EQ(view_->sr, sprite_);
  engine_.RunFrame(0.02);
  EXPECT_EQ(position(), Vector3(2.0f, 9.0f, 0.0f));
  EXPECT_EQ(marker_->transform().localScale(), Vector3(2.0f, 8.0f, 0.0f));

  // A block put in at index 0 pushes the followed one from index 1 to 2, and inserting may also
  // move the vector's storage, so neither an old index nor an old pointer would do.
  system_->CreateBlock(0, 0.25f);
  EXPECT_EQ(view_->block(), &system_->iceBlocks[2]);
  system_->iceBlocks[2].center = 2.5f;
  engine_.RunFrame(0.02);
  EXPECT_EQ(position().x, 2.5f);
}

TEST_F(IceBlockViewTest, TurnsRedForGoodOnceItsBlockIsABerg) {
  engine_.RunFrame(0.02);
  EXPECT_EQ(sprite_->color(), engine::Color::White());
  system_->iceBlocks[1].isBerg = true;
  engine_.RunFrame(0.02);
  EXPECT_EQ(sprite_->color(), engine::Color(1, 0, 0, 1));
  system_->iceBlocks[1].isBerg = false;
  engine_.RunFrame(0.02);
  EXPECT_EQ(sprite_->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(IceBlockViewTest, StaysWhereItWasOnceItsBlockHasLeftTheSheet) {
  engine_.RunFrame(0.02);
  // The higher index goes first, so that index 1 still means the followed block in the next call.
  system_->DestroyBlock(2);
  system_->DestroyBlock(1);
  engine_.RunFrame(0.02);
  EXPECT_EQ(view_->block(), nullptr);
  EXPECT_EQ(position(), Vector3(2.0f, 9.0f, 0.0f));
}

TEST_F(IceBlockViewTest, DestroyRemovesTheMarkersObject) {
  view_->Destroy();
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine_.activeScene().Find("Marker"), nullptr);
}

}  // namespace
}  // namespace glacium
