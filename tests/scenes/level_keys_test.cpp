// A level played with keys, in the real level scene started as the map's Go does: 1, 2 and 3
// pick a rate's control and the arrows step it; Escape pauses, and leaves the result card.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/input_subsystem.h"
#include "engine/ui/slider.h"
#include "input/slider_input.h"
#include "play/level_file.h"
#include "scenes/scene_content.h"
#include "scenes/shop_managers.h"
#include "scenes/test_scene.h"
#include "tests/engine/ui/key_feed.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

// Object names in the level scene. They serve both to look up a Slider and to compare with the
// name of the focused object, so renaming a control in the scene breaks both uses.
constexpr const char* SNOWFALL = "Snowfall Slider";
constexpr const char* OCEAN = "Ocean temperature Slider";
constexpr const char* SURFACE = "Surface melt Slider";

// Drives the level through simulated keys: Press queues key names in the KeyFeed, RunFrame carries
// them through the engine, and the tests then read the sliders, the focus and the SliderInput
// targets.
class LevelKeysTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // Input keeps its state outside the engine object, so it is reset before and after each test;
    // a key left down would otherwise carry over into the next one.
    engine::Input::Reset();
    engine_.AddSubsystem(std::make_unique<engine::InputSubsystem>());
    auto feed = std::make_unique<engine::testing_support::KeyFeed>();
    // The pointer is taken before the feed is moved into the engine. The engine owns it from then
    // on, so keys_ may be used only while the engine keeps that subsystem.
    keys_ = feed.get();
    engine_.AddSubsystem(std::move(feed));
    engine_.RegisterScene(TestScene::NAME, TestScene::Build);
    // A bare Map with just the managers. Play needs GameManager::Instance() to exist before it can
    // start a level, and the result card test needs a scene of this name to return to.
    engine_.RegisterScene("Map", [](engine::Scene& scene) {
      scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
      ShopManagers::EnsureCreated(scene);
    });
  }
  void TearDown() override {
    engine::Input::Reset();
    GameFlowTest::TearDown();
  }

  /// Starts the level of `file` as Go on the map does, and lets it begin.
  void Play(const std::string& file) {
    LevelFile::Result level = LevelFile::Read(SceneContent::Path("levels/" + file));
    ASSERT_TRUE(level.level) << level.error;
    ASSERT_TRUE(engine_.LoadSceneNow("Map"));
    GameManager::Instance()->LoadScene(*level.level);
    // The level is not expected to be active straight after LoadScene; these frames let the change
    // of scene happen and the new scene start before its name is checked.
    for (int i = 0; i < 3; ++i) engine_.RunFrame(FRAME);
    ASSERT_EQ(engine_.activeScene().name(), TestScene::NAME);
  }
  // The key goes down in one frame and up in the next, so two calls with the same key count as two
  // separate presses and step a slider twice.
  void Press(const std::string& key) {
    keys_->down.push_back(key);
    engine_.RunFrame(FRAME);
    keys_->up.push_back(key);
    engine_.RunFrame(FRAME);
  }
  engine::Slider& Slider(const char* name) {
    engine::GameObject* object = engine_.activeScene().Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<engine::Slider>();
  }
  // Looked up through the current GameManager at each call, so it belongs to the level now being
  // played.
  SliderInput& Targets() {
    return *GameManager::Instance()->glaciumSystem->GetComponent<SliderInput>();
  }
  // Gives a name only while the focus is also visible. "none" therefore means either that nothing
  // has the focus or that it is held without a ring.
  std::string Focused() const {
    engine::Selectable* focused = keys_->events.focused();
    return focused && keys_->events.focusVisible() ? focused->gameObject().name() : "none";
  }

  static constexpr double FRAME = 0.02;
  engine::testing_support::KeyFeed* keys_ = nullptr;
};

TEST_F(LevelKeysTest, OneThenUpRaisesTheSnowfallByOneStepAndTwoPicksTheOceanMelt) {
  Play("1-first-shelf.json");
  engine::Slider& snow = Slider(SNOWFALL);
  engine::Slider& ocean = Slider(OCEAN);
  const float snowStart = snow.value();
  const float oceanStart = ocean.value();
  EXPECT_EQ(Focused(), "none") << "no ring before a key";

  Press("1");
  EXPECT_EQ(Focused(), SNOWFALL) << "the ring shows the picked rate";
  Press("Up");
  EXPECT_FLOAT_EQ(snow.value(), snowStart + snow.keyStep());
  // Pins the step to a tenth of the slider's range, so a range of 0 to 5 would step by 0.5.
  EXPECT_FLOAT_EQ(snow.keyStep(), (snow.maxValue() - snow.minValue()) / 10.0f);
  EXPECT_FLOAT_EQ(Targets().targetInputVolume, snow.value()) << "as a drag sets it";
  // Right adds a second step to the one from Up, so the two Downs bring the value back to its
  // start: +1 +1 -1 -1.
  Press("Right");
  Press("Down");
  Press("Down");
  EXPECT_FLOAT_EQ(snow.value(), snowStart);
  EXPECT_EQ(Focused(), SNOWFALL) << "Up and Down step the rate, they do not move the ring";

  Press("2");
  EXPECT_EQ(Focused(), OCEAN);
  Press("Up");
  EXPECT_FLOAT_EQ(ocean.value(), oceanStart + ocean.keyStep());
  EXPECT_FLOAT_EQ(Targets().targetMeltRate, ocean.value());
  EXPECT_FLOAT_EQ(snow.value(), snowStart);

  // The Antarctic sheet has no surface melt: 3 finds nothing to pick.
  Press("3");
  EXPECT_EQ(Focused(), OCEAN);
}

TEST_F(LevelKeysTest, InGreenlandThreePicksTheSurfaceMelt) {
  Play("9-summer-melt.json");
  engine::Slider& surface = Slider(SURFACE);
  const float start = surface.value();
  Press("3");
  EXPECT_EQ(Focused(), SURFACE);
  Press("Up");
  Press("Up");
  // Two presses must add up to two steps, and the target has to follow the slider's last value,
  // not the first.
  EXPECT_FLOAT_EQ(surface.value(), start + 2.0f * surface.keyStep());
  EXPECT_FLOAT_EQ(Targets().targetSurfaceMeltRate, surface.value());
}

TEST_F(LevelKeysTest, UnderThePauseMenuTheRatesCannotBePicked) {
  Play("1-first-shelf.json");
  Press("Escape");
  ASSERT_TRUE(engine_.activeScene().Find("Pause Menu"));
  // The slider can still be found while the pause menu is up, so an unchanged value shows that the
  // keys were ignored and not that the control was gone.
  engine::Slider& snow = Slider(SNOWFALL);
  const float start = snow.value();
  Press("1");
  // Rules out only the snowfall control, since the focus may rest on something in the pause menu.
  EXPECT_NE(Focused(), SNOWFALL);
  Press("Up");
  EXPECT_FLOAT_EQ(snow.value(), start);
}

TEST_F(LevelKeysTest, EscapeOnTheResultCardGoesBackToTheMap) {
  Play("1-first-shelf.json");
  // The state is set by hand so that the level need not be played to its end. Here Escape leaves
  // the level, where during play it opens the pause menu.
  GameManager::Instance()->SetCurrentState(GameManager::GameState::GAMEOVER);
  Press("Escape");
  EXPECT_EQ(engine_.activeScene().name(), "Map");
}

}  // namespace
}  // namespace glacium
