#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "menus/intro_controller.h"
#include "menus/load_next_scene.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

// Frames of 0.1 s: 0.6 s of fade-out is six of them.
constexpr double FRAME = 0.1;

class SceneFlowTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine_.RegisterScene("Intro", [this](engine::Scene& scene) {
      intro_ = scene.CreateGameObject("Intro")->AddComponent<IntroController>();
      intro_->fadeIn = DisabledAnimator(scene, "Fade In");
      intro_->fadeOut = DisabledAnimator(scene, "Fade Out");
      intro_->secondsTillLoadTranistion = seconds_;
    });
    engine_.RegisterScene("MainMenu", [](engine::Scene&) {});
    engine_.RegisterScene("Splash", [this](engine::Scene& scene) {
      next_ = scene.CreateGameObject("Next")->AddComponent<LoadNextScene>();
      next_->loadDelayInSeconds = 1.0f;
    });
    engine_.RegisterScene("After Splash", [](engine::Scene&) {});
  }
  void TearDown() override {
    engine::Application::SetShowingSplashScreen(false);
    GameFlowTest::TearDown();
  }

  static engine::Animator* DisabledAnimator(engine::Scene& scene, const char* name) {
    auto* animator = scene.CreateGameObject(name)->AddComponent<engine::Animator>();
    animator->SetEnabled(false);
    return animator;
  }

  void StartIntro(float seconds) {
    seconds_ = seconds;
    engine_.LoadSceneNow("Intro");
  }

  /// Runs frames until the active scene is `name`; the number of frames, or -1 after `limit`.
  int FramesUntil(const std::string& name, int limit = 100) {
    for (int frame = 1; frame <= limit; ++frame) {
      engine_.RunFrame(FRAME);
      if (engine_.activeScene().name() == name) return frame;
    }
    return -1;
  }

  float seconds_ = 0.0f;
  IntroController* intro_ = nullptr;
  LoadNextScene* next_ = nullptr;
};

TEST_F(SceneFlowTest, WithNoHoldTheFadeOutStartsWithTheFadeInAndTheMenuFollowsAfterIt) {
  StartIntro(0.0f);
  engine_.RunFrame(FRAME);
  EXPECT_TRUE(intro_->fadeIn->enabled());
  EXPECT_TRUE(intro_->fadeOut->enabled());
  EXPECT_TRUE(intro_->isLoading);
  // Started in the first frame, 0.6 s are over at the end of the seventh.
  EXPECT_EQ(FramesUntil("MainMenu"), 6);
}

TEST_F(SceneFlowTest, TheIntroHoldsAndAnEarlyCallSkipsTheRestOfTheFadeIn) {
  StartIntro(2.0f);
  // The fade-in starts in the first frame and holds 2 s, to the end of the 21st; the fade-out
  // then takes six more.
  EXPECT_EQ(FramesUntil("MainMenu"), 27);

  StartIntro(2.0f);
  engine_.RunFrame(FRAME);
  EXPECT_FALSE(intro_->fadeOut->enabled());
  intro_->LoadNextScene();
  EXPECT_TRUE(intro_->fadeOut->enabled());
  intro_->LoadNextScene();  // already leaving: ignored
  EXPECT_EQ(FramesUntil("MainMenu"), 6);
}

TEST_F(SceneFlowTest, DuringTheSplashTheIntroWaitsAndForgetsEarlyCalls) {
  engine::Application::SetShowingSplashScreen(true);
  StartIntro(1.0f);
  engine_.RunFrame(FRAME);
  intro_->LoadNextScene();
  EXPECT_FALSE(intro_->isLoading);
  EXPECT_FALSE(intro_->fadeIn->enabled());
  engine_.RunFrame(FRAME);
  engine::Application::SetShowingSplashScreen(false);
  engine_.RunFrame(FRAME);
  EXPECT_TRUE(intro_->fadeIn->enabled());
  EXPECT_FALSE(intro_->isLoading);  // the early call was not kept for later
  EXPECT_GT(FramesUntil("MainMenu"), 10);
}

TEST_F(SceneFlowTest, LoadNextSceneCountsItsDelayFromTheEndOfTheSplash) {
  engine::Application::SetShowingSplashScreen(true);
  engine_.LoadSceneNow("Splash");
  for (int frame = 0; frame < 20; ++frame) engine_.RunFrame(FRAME);
  EXPECT_EQ(engine_.activeScene().name(), "Splash");
  engine::Application::SetShowingSplashScreen(false);
  // More than 1 s after the last splash frame: the eleventh frame.
  EXPECT_EQ(FramesUntil("After Splash"), 11);
}

TEST_F(SceneFlowTest, LoadNextSceneWithNothingAfterItLogsOnceAndStops) {
  engine::Engine alone;
  alone.RegisterScene("Last", [this](engine::Scene& scene) {
    next_ = scene.CreateGameObject("Next")->AddComponent<LoadNextScene>();
  });
  alone.LoadSceneNow("Last");
  for (int frame = 0; frame < 5; ++frame) alone.RunFrame(FRAME);
  EXPECT_EQ(std::count_if(errors_.begin(), errors_.end(),
                          [](const std::string& line) {
                            return line.find("no scene follows") != std::string::npos;
                          }),
            1);
  EXPECT_FALSE(next_->enabled());
}

}  // namespace
}  // namespace glacium
