/*
 * Feeds key, mouse and touch input through a test scene and checks two reactions: the action run
 * by EscapeKey, and the intro card starting its fade and load early. Input is handed over with
 * Then and takes effect in the Frame that follows.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animator.h"
#include "menus/escape_key.h"
#include "menus/intro_controller.h"
#include "tests/input/input_scene.h"

namespace glacium {
namespace {

using engine::Input;

class EscapeAndSkipTest : public testing::InputScene {};

TEST_F(EscapeAndSkipTest, EscapeRunsTheScreensWayBackOncePerPress) {
  int runs = 0;
  auto* key = engine.activeScene().CreateGameObject("Back")->AddComponent<EscapeKey>();
  key->onEscape = [&runs] { ++runs; };
  Then([] { Input::KeyDown("A"); });
  Frame();
  EXPECT_EQ(runs, 0);
  Then([] { Input::KeyDown("Escape"); });
  Frame();
  Frame();  // still held: not pressed again
  EXPECT_EQ(runs, 1);
  Then([] { Input::KeyUp("Escape"); });
  Frame();
  // The key name matches in lower case too, and the release before it lets this count as a new
  // press.
  Then([] { Input::KeyDown("escape"); });
  Frame();
  EXPECT_EQ(runs, 2);
}

TEST_F(EscapeAndSkipTest, ATapAClickOrAKeySkipsTheTitleCard) {
  const std::function<void()> presses[] = {
      [] { Input::MouseDown(0); },
      [] {
        Input::TouchDown(1, {100, 100});
      },
      [] { Input::KeyDown("Space"); },
  };
  for (const auto& press : presses) {
    // The presses are never released, so input held from one round must be dropped before the
    // next.
    Input::Reset();
    engine::Scene& scene = engine.activeScene();
    auto* intro = scene.CreateGameObject("Intro")->AddComponent<IntroController>();
    intro->fadeOut = scene.CreateGameObject("Fade Out")->AddComponent<engine::Animator>();
    intro->fadeOut->SetEnabled(false);
    // Far longer than the frames run here, so only the input can start the load.
    intro->secondsTillLoadTranistion = 30.0f;
    Frame();
    EXPECT_FALSE(intro->isLoading);
    Then(press);
    Frame();
    EXPECT_TRUE(intro->isLoading);
    EXPECT_TRUE(intro->fadeOut->enabled());
  }
}

}  // namespace
}  // namespace glacium
