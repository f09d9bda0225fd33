/*
 * Covers both outcomes of asking to leave a scene: a registered target is accepted and loaded by
 * the next frame, an unregistered one is refused with an error that names the caller and the
 * scene.
 */
#include "play/scene_change.h"

#include <gtest/gtest.h>

#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class SceneChangeTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine_.RegisterScene("Here", [](engine::Scene&) {});
    engine_.RegisterScene("There", [](engine::Scene&) {});
    engine_.LoadSceneNow("Here");
  }
};

TEST_F(SceneChangeTest, ASceneInTheBuildOrderLoadsAtTheEndOfTheFrameAfterTheLeavingStep) {
  std::string sceneWhenLeaving;
  EXPECT_TRUE(SceneChange::Leave(
      "There", "TEST", [&] { sceneWhenLeaving = engine::SceneManager::GetActiveScene().name(); }));
  EXPECT_EQ(sceneWhenLeaving, "Here") << "the leaving step runs in the scene being left";
  // Leave has accepted the change, but the old scene stays active until a frame has run.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Here");
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "There");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SceneChangeTest, AMissingSceneIsRefusedByNameAndTheLeavingStepNeverRuns) {
  bool left = false;
  EXPECT_FALSE(SceneChange::Leave("Nowhere", "MAP MENU", [&] { left = true; }));
  // Run a frame, so that a load queued in spite of the refusal would show.
  engine_.RunFrame(0.02);
  EXPECT_FALSE(left);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Here");
  EXPECT_EQ(errors_,
            std::vector<std::string>{"MAP MENU: scene \"Nowhere\" is not in the build order"});
}

}  // namespace
}  // namespace glacium
