/*
 * Renders a level's cross-section with LevelPreview and samples single pixels to tell rock, ice,
 * sea and sky apart. Colours are mostly compared with each other, so a change of palette passes as
 * long as the layers stay distinct, the ice bright and the sea bluish.
 */
#include "menus/level_preview.h"

#include <gtest/gtest.h>

#include "engine/render/texture_2d.h"

namespace glacium {
namespace {

Level SlopingLevel() {
  Level level;
  // Land at +6 at the divide, sloping to a sea floor at -6 at x 40.
  level.bedrock = engine::Curve({{0, 6, 0, 0}, {40, -6, 0, 0}});
  return level;
}

TEST(LevelPreview, DrawsRockUnderTheBedSeaBelowSeaLevelAndIceOfTheStoredSheet) {
  Level level = SlopingLevel();
  auto snapshot = std::make_shared<GlaciumSnapshot>();
  IceBlock block;
  block.westWall = 0.0f;
  block.eastWall = 10.0f;
  block.elevation = 8.0f;
  block.thickness = 5.0f;
  snapshot->iceBlockArray.push_back(block);
  level.snapshot = snapshot;

  auto sprite = LevelPreview::For(level);
  ASSERT_NE(sprite, nullptr);
  const engine::Texture2D& picture = *sprite->texture();
  // Heights run from -8 (deepest bed less 2) to 12 (ice top plus 4): 20 units in 180 rows.
  auto row = [](float height) { return int((height + 8.0f) / 20.0f * LevelPreview::HEIGHT); };
  // Near the divide the bed is at about 6 and the ice top at 8, so height 2 is rock, 7 is ice and
  // 11 is sky. Offshore the bed is near -6, so -3 is water. Height 2 falls in row 10 / 20 * 180 =
  // 90.
  const int nearDivide = 8, offshore = LevelPreview::WIDTH - 8;
  const engine::Color rock = picture.GetPixel(nearDivide, row(2.0f));
  const engine::Color ice = picture.GetPixel(nearDivide, row(7.0f));
  const engine::Color sky = picture.GetPixel(nearDivide, row(11.0f));
  const engine::Color sea = picture.GetPixel(offshore, row(-3.0f));
  EXPECT_NE(rock, ice);
  EXPECT_NE(ice, sky);
  EXPECT_GT(ice.r, 0.9f);
  EXPECT_GT(sea.b, sea.r);
  EXPECT_EQ(picture.GetPixel(offshore, row(-7.5f)), rock) << "the sea floor is rock";
  EXPECT_NE(picture.GetPixel(offshore, row(1.0f)), sea) << "above sea level is sky";
}

TEST(LevelPreview, LevelsWithoutABedKeepTheirAuthoredPicture) {
  // The quiz and duck levels do have a bed curve, so it is their flags that rule out a drawn
  // picture; the last, default level has no curve.
  Level quiz = SlopingLevel();
  quiz.isQuiz = true;
  Level duck = SlopingLevel();
  duck.isDuckDrop = true;
  EXPECT_EQ(LevelPreview::For(quiz), nullptr);
  EXPECT_EQ(LevelPreview::For(duck), nullptr);
  EXPECT_EQ(LevelPreview::For(Level{}), nullptr);
}

}  // namespace
}  // namespace glacium
