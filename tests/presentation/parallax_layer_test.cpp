/*
 * Checks scenery that moves by a share of the camera's movement. The fixture sets up a camera with
 * its options and one layer, and runs a frame before any test moves the camera. Tests then shift
 * the camera, run a frame and compare the layer's displacement with the expected share, in play,
 * with reduced motion and with play stopped. The last tests build their own engine, one for a
 * camera without options and one for saving and restoring the camera's position.
 */
#include "presentation/parallax_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace glacium {
namespace {

using engine::Vector3;

// Away from the origin on all three axes, so a layer that was reset to zero instead of moved would
// be noticed.
const Vector3 LAYER_START{1.0f, 2.0f, 5.0f};

class ParallaxLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera_ = engine_.activeScene().CreateGameObject("Main Camera");
    options_ = camera_->AddComponent<ParallaxOption>();
    layerObject_ = engine_.activeScene().CreateGameObject("Mountains");
    layerObject_->transform().SetPosition(LAYER_START);
    layer_ = layerObject_->AddComponent<ParallaxLayer>();
    engine_.RunFrame(0.02);
  }
  // The playing flag belongs to the application, not to this engine, so a test that stops play
  // would otherwise affect the tests after it.
  void TearDown() override { engine::Application::SetPlaying(true); }

  /// Moves the camera by `d` and runs a frame.
  void MoveCamera(Vector3 d) {
    camera_->transform().Translate(d);
    engine_.RunFrame(0.02);
  }
  Vector3 LayerMoved() const { return layerObject_->transform().position() - LAYER_START; }

  engine::Engine engine_;
  engine::GameObject* camera_ = nullptr;
  ParallaxOption* options_ = nullptr;
  engine::GameObject* layerObject_ = nullptr;
  ParallaxLayer* layer_ = nullptr;
};

TEST_F(ParallaxLayerTest, FollowsAShareOfTheCameraMovementInPlay) {
  struct Case {
    const char* what;
    float speedX, speedY;
    bool opposite;
    Vector3 cameraMove, layerMove;
  };
  // The expected move is the camera's move times the share on each axis: 10 * 0.25 = 2.5, negated
  // when opposite. In the last case (4, 6, 3) at 0.5 gives (2, 3, 0), as depth is left out.
  const Case cases[] = {
      {"a quarter", 0.25f, 0.0f, false, {10, 0, 0}, {2.5f, 0, 0}},
      {"against the camera", 0.25f, 0.0f, true, {10, 0, 0}, {-2.5f, 0, 0}},
      {"no vertical share keeps the height", 0.25f, 0.0f, false, {0, 10, 0}, {0, 0, 0}},
      {"the depth never changes", 0.5f, 0.5f, false, {4, 6, 3}, {2, 3, 0}},
  };
  for (const Case& c : cases) {
    // Only the layer goes back to its start. The camera stays where the last case left it, which
    // is fine because the layer answers to movement and not to the camera's place.
    layerObject_->transform().SetPosition(LAYER_START);
    layer_->speedX = c.speedX;
    layer_->speedY = c.speedY;
    layer_->moveInOppositeDirection = c.opposite;
    MoveCamera(c.cameraMove);
    EXPECT_EQ(LayerMoved(), c.layerMove) << c.what;
  }
}

// Still scenery for a player who asked for it: the layer keeps its place in the view, whatever
// its share or direction, so nothing slides behind the ice.
TEST_F(ParallaxLayerTest, WithReducedMotionTheLayerStandsStillInTheView) {
  layer_->speedX = 0.25f;
  layer_->speedY = 0.5f;
  layer_->moveInOppositeDirection = true;
  engine::Application::SetReduceMotion(true);
  const Vector3 inView = layerObject_->transform().position() - camera_->transform().position();
  MoveCamera({10, -4, 0});
  MoveCamera({-3, 2, 0});
  EXPECT_EQ(layerObject_->transform().position() - camera_->transform().position(), inView);
  // Must be switched off here in any case, since this flag too outlives the engine.
  engine::Application::SetReduceMotion(false);
  layerObject_->transform().SetPosition(LAYER_START);
  MoveCamera({10, 0, 0});
  EXPECT_EQ(LayerMoved(), Vector3(-2.5f, 0, 0)) << "back to its share once switched off";
}

TEST_F(ParallaxLayerTest, WhilePlayIsStoppedOnlyTheOptionMovesItAndWithoutAJump) {
  layer_->speedX = 0.25f;
  engine::Application::SetPlaying(false);
  MoveCamera({10, 0, 0});
  EXPECT_EQ(LayerMoved(), Vector3{}) << "option off";

  // The camera moved 10 while the option was off. That distance must not be made up now, so the
  // layer stays put in this frame and then follows only the next 4 units: 4 * 0.25 = 1.
  options_->moveParallax = true;
  engine_.RunFrame(0.02);
  EXPECT_EQ(LayerMoved(), Vector3{}) << "switching on";
  MoveCamera({4, 0, 0});
  EXPECT_EQ(LayerMoved(), Vector3(1.0f, 0.0f, 0.0f)) << "only the movement after the switch";
}

TEST(ParallaxLayerWithoutOptionsTest, StaysInPlaceAndSaysSoOnce) {
  std::vector<std::string> errors;
  engine::Log::SetListener([&](engine::Log::Level level, const std::string& line) {
    if (level == engine::Log::Level::ERROR) errors.push_back(line);
  });
  engine::Engine engine;
  engine.activeScene().CreateGameObject("Main Camera");  // no options on it
  engine::GameObject* object = engine.activeScene().CreateGameObject("Hills");
  auto* layer = object->AddComponent<ParallaxLayer>();
  layer->speedX = 1.0f;
  engine.RunFrame(0.02);
  // Enabling the layer again and running another frame gives it a second chance to complain; the
  // single error expected below shows that it does not.
  layer->SetEnabled(false);
  layer->SetEnabled(true);
  engine.RunFrame(0.02);
  // The listener refers to the local error list, so it has to be removed before the test returns.
  engine::Log::SetListener({});
  EXPECT_EQ(object->transform().position(), Vector3{});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Hills"), std::string::npos) << errors[0];
}

TEST(ParallaxOptionTest, RestoresTheSavedPosition) {
  engine::Engine engine;
  engine::GameObject* camera = engine.activeScene().CreateGameObject("Main Camera");
  auto* options = camera->AddComponent<ParallaxOption>();
  camera->transform().SetPosition({3, 4, -10});
  options->SavePosition();
  camera->transform().SetPosition({50, 0, -10});
  options->RestorePosition();
  EXPECT_EQ(camera->transform().position(), Vector3(3, 4, -10));
}

}  // namespace
}  // namespace glacium
