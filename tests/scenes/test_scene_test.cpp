/*
 * Loads the level scene alone, with no level started, and checks what it holds at that point: the
 * camera's framing, the scenery's drawing order, the sky tied to the camera, and a bedrock that
 * has its colour but no picture. The last test then hands a shipped level to the GameManager and
 * checks that the bedrock gets drawn. Expected positions and colours are read from the scene's
 * layout file, so they follow edits to it.
 */
#include "scenes/test_scene.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "play/game_manager.h"
#include "play/level_file.h"
#include "presentation/curve_to_sprite.h"
#include "scenes/scene_content.h"
#include "scenes/scene_layers.h"
#include "scenes/test_scene_layout_file.h"
#include "simulation/glacium_system.h"

namespace glacium {
namespace {

class TestSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene(TestScene::NAME, TestScene::Build);
    ASSERT_TRUE(engine_.LoadSceneNow(TestScene::NAME));
    engine_.RunFrame(0.02);
  }
  // Returns a reference, so a missing object becomes a recorded failure plus a new, empty object.
  // Asking that for a component gives null, which the tests assert against.
  engine::GameObject& Find(const char* name) {
    engine::GameObject* object = engine_.activeScene().Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? *object : *engine_.activeScene().CreateGameObject("missing");
  }
  // Dereferences the result unchecked, so the layout file has to be readable.
  static TestSceneLayout Layout() {
    return *TestSceneLayoutFile::Read(SceneContent::Path(TestScene::LAYOUT_FILE)).layout;
  }

  engine::Engine engine_;
};

// The pan to the left framing waits for play to begin.
TEST_F(TestSceneTest, TheCameraOpensOnTheRightFraming) {
  auto* camera = Find("Main Camera").GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(engine::Camera::main(), camera);
  TestSceneLayout layout = Layout();
  // Viewport coordinates run from 0 to 1 with the origin at the bottom left, so (1, 0) is the
  // bottom right corner.
  engine::Vector3 corner = camera->ViewportToWorldPoint({1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(corner.x, layout.bottomRightPosition.x, 1e-3f);
  EXPECT_NEAR(corner.y, layout.bottomRightPosition.y, 1e-3f);
  EXPECT_EQ(camera->orthographicSize(), layout.orthographicSize);
}

TEST_F(TestSceneTest, SceneryDrawsBackToFront) {
  struct Case {
    const char* object;
    const char* layer;
  } cases[] = {
      {"Sky", SceneLayers::SKY},
      {"Clouds", SceneLayers::BACKGROUND},
      {"Sea Water", SceneLayers::SEA},
      {"Bedrock", SceneLayers::TERRAIN},
  };
  // Starts below any valid index, so a first layer at 0 passes. The comparison is strict, so two
  // pieces of scenery on the same layer fail.
  int previous = -1;
  for (const Case& c : cases) {
    auto* renderer = Find(c.object).GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr) << c.object;
    EXPECT_EQ(renderer->sortingLayerName(), c.layer);
    EXPECT_GT(renderer->sortingLayerIndex(), previous) << c.object;
    previous = renderer->sortingLayerIndex();
  }
}

TEST_F(TestSceneTest, TheSkyTravelsWithTheCamera) {
  engine::GameObject& camera = Find("Main Camera");
  engine::GameObject& sky = Find("Sky");
  // No frame is run between the move and the checks, so the sky has to follow at once, not through
  // a later update.
  camera.transform().Translate({10.0f, 2.0f, 0.0f});
  EXPECT_EQ(sky.transform().position().x, camera.transform().position().x);
  EXPECT_EQ(sky.transform().position().y, camera.transform().position().y);
}

TEST_F(TestSceneTest, TheBedrockSpriteWaitsForALevelWithItsRockColour) {
  auto* bedrock = Find("Bedrock").GetComponent<CurveToSprite>();
  ASSERT_NE(bedrock, nullptr);
  ASSERT_TRUE(bedrock->renderer);
  EXPECT_EQ(bedrock->renderer->color(), Layout().bedrockColor);
  // With no level given there is no sprite yet, and the simulation stands still.
  EXPECT_EQ(bedrock->renderer->sprite(), nullptr);
  auto* system = Find("Glacium System").GetComponent<GlaciumSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_FALSE(system->runSimulation);
}

// The drawing's own curve comes with the scene, so a level start logs no error of its own and an
// error line still means something is wrong.
TEST_F(TestSceneTest, ALevelStartDrawsTheBedrockWithoutAnError) {
  std::vector<std::string> errors;
  engine::Log::SetQuiet(true);
  // The listener writes to a local vector by reference, so it is replaced with an empty one below
  // before that vector goes out of scope.
  engine::Log::SetListener([&errors](engine::Log::Level level, const std::string& line) {
    if (level == engine::Log::Level::ERROR) errors.push_back(line);
  });
  auto* bedrock = Find("Bedrock").GetComponent<CurveToSprite>();
  ASSERT_NE(bedrock, nullptr);
  ASSERT_TRUE(bedrock->curve.has_value());
  LevelFile::Result level = LevelFile::Read(SceneContent::Path("levels/1-first-shelf.json"));
  ASSERT_TRUE(level.level) << level.error;
  ASSERT_NE(GameManager::Instance(), nullptr);
  // This call makes the bedrock drawing happen; the texture is checked afterwards with no frame
  // run in between.
  GameManager::Instance()->SetLevelDetails(*level.level);
  engine::Log::SetListener({});
  engine::Log::SetQuiet(false);
  // Looks only for the curve message; other errors collected during the start do not fail this
  // test.
  for (const std::string& line : errors) EXPECT_EQ(line.find("Curve Not Valid"), std::string::npos);
  // The texture has to exist before its height is read. The expected height comes to 20 * 52 =
  // 1040.
  ASSERT_NE(bedrock->tex, nullptr);
  // Down to the scene's own deepest key, below the view's bottom, so a tall window that shows
  // more below the sea still sees rock there.
  EXPECT_EQ(bedrock->tex->height(), 20 * (2 + 50)) << "drawn down to the scene's deepest key";
  EXPECT_FLOAT_EQ(bedrock->yOffset, -49.5f);
}

}  // namespace
}  // namespace glacium
