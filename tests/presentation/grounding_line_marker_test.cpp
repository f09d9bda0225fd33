/*
 * Checks the marker that shows where a sheet stops resting on its bed. The easing function is
 * tested on its own with plain numbers. The other tests put the driver, the marker and a mesh
 * filter on one object, overwrite the driver's blocks by hand, run a frame and read back the
 * marker's place and mesh. Blocks have to be set after the fixture's first frame, which empties
 * the sheet.
 */
#include "presentation/grounding_line_marker.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

using testing::MakeBlock;

TEST(GroundingLineMarker, EasesTowardsTheLineWithoutPassingIt) {
  // A frame of 0.1 s covers 0.3 of the gap in either direction: 10 + 0.3 * 10 = 13 going up, 20 -
  // 0.3 * 10 = 17 going down.
  EXPECT_FLOAT_EQ(GroundingLineMarker::Ease(10.0f, 20.0f, 0.1f), 13.0f);
  EXPECT_FLOAT_EQ(GroundingLineMarker::Ease(20.0f, 10.0f, 0.1f), 17.0f);
  EXPECT_FLOAT_EQ(GroundingLineMarker::Ease(10.0f, 20.0f, 5.0f), 20.0f)
      << "a long frame lands on it";
  EXPECT_FLOAT_EQ(GroundingLineMarker::Ease(10.0f, 20.0f, 0.0f), 10.0f) << "paused";
}

class MarkerOnASheet : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine_.activeScene().CreateGameObject("Sheet");
    system_ = object->AddComponent<GlaciumSystem>();
    marker_ = object->AddComponent<GroundingLineMarker>();
    filter_ = object->AddComponent<engine::MeshFilter>();
    marker_->system = system_;
    marker_->meshFilter = filter_;
    // A bed 4 below the sea under the whole sheet.
    system_->bedrockCurve = engine::Curve({{0.0f, -4.0f, 0.0f, 0.0f}});
    Frame();  // the driver's first start empties its sheet
  }
  void Frame() { engine_.RunFrame(0.1); }

  engine::Engine engine_;
  GlaciumSystem* system_ = nullptr;
  GroundingLineMarker* marker_ = nullptr;
  engine::MeshFilter* filter_ = nullptr;
};

TEST_F(MarkerOnASheet, StandsAtTheGroundingLineThenFollowsItSmoothly) {
  // Ice 10 thick rests on the bed 4 below the sea, while ice 3 thick floats there, so the
  // grounding line is the wall at x = 2.
  system_->iceBlocks = {MakeBlock(0, 2, 10, -4), MakeBlock(2, 4, 3, -4), MakeBlock(4, 6, 3, -4)};
  Frame();
  ASSERT_TRUE(marker_->ShownX());
  EXPECT_FLOAT_EQ(*marker_->ShownX(), 2.0f) << "a new line is marked where it is";
  ASSERT_TRUE(filter_->mesh());
  EXPECT_FALSE(filter_->mesh()->vertices().empty());

  system_->iceBlocks[1] = MakeBlock(2, 4, 10, -4);  // the line moves out to 4
  Frame();
  ASSERT_TRUE(marker_->ShownX());
  EXPECT_GT(*marker_->ShownX(), 2.0f);
  EXPECT_LT(*marker_->ShownX(), 4.0f) << "eased, not jumped";
}

TEST_F(MarkerOnASheet, HiddenOnASheetAllGroundedOrAllFloating) {
  const std::vector<std::vector<IceBlock>> sheets = {
      {MakeBlock(0, 2, 10, -4), MakeBlock(2, 4, 10, -4)},
      {MakeBlock(0, 2, 3, -4), MakeBlock(2, 4, 3, -4)},
  };
  for (const std::vector<IceBlock>& sheet : sheets) {
    // Each pass first shows a line, so that hiding is a real change and the filter already holds a
    // mesh to look into.
    system_->iceBlocks = {MakeBlock(0, 2, 10, -4), MakeBlock(2, 4, 3, -4)};
    Frame();
    ASSERT_TRUE(marker_->ShownX());
    system_->iceBlocks = sheet;
    Frame();
    EXPECT_FALSE(marker_->ShownX());
    EXPECT_TRUE(filter_->mesh()->vertices().empty());
  }
}

}  // namespace
}  // namespace glacium
