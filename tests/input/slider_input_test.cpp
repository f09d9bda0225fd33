#include "input/slider_input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "input/ui_slider_helper.h"

namespace glacium {
namespace {

// The scene is built in one go so the sliders are wired before `Awake`, as a scene file does.
class SliderInputTest : public ::testing::Test {
 protected:
  SliderInputTest() {
    engine::Scene& scene = engine.activeScene();
    scene.BeginBuild();
    driver = scene.CreateGameObject("Driver")->AddComponent<GlaciumSystem>();
    engine::GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (engine::Slider*& slider : {std::ref(snow), std::ref(ocean), std::ref(surface)}) {
      engine::GameObject* object = scene.CreateGameObject("Slider");
      object->transform().SetParent(&canvas->transform());
      slider = object->AddComponent<engine::Slider>();
    }
    input = scene.CreateGameObject("Sliders")->AddComponent<SliderInput>();
    input->glaciumSystem = driver;
    input->inputVolumeRateInput = snow;
    input->meltRateInput = ocean;
    input->surfaceMeltRateInput = surface;
  }
  /// Ends the build (creation pass), changes the driver as a level start would, then starts.
  void Create() { engine.activeScene().EndBuild(); }
  void StartFrame(double seconds = 0.0) { engine.RunFrame(seconds); }

  engine::Engine engine;
  GlaciumSystem* driver = nullptr;
  engine::Slider* snow = nullptr;
  engine::Slider* ocean = nullptr;
  engine::Slider* surface = nullptr;
  SliderInput* input = nullptr;
};

TEST_F(SliderInputTest, CreationGivesRangesAndStartShowsTheLevelsRatesAndSwitches) {
  driver->maxInputVolumeRate = 12.0f;
  Create();
  EXPECT_EQ(snow->minValue(), 1.5f);
  EXPECT_EQ(snow->maxValue(), 12.0f);
  EXPECT_EQ(ocean->maxValue(), 1.0f);
  EXPECT_EQ(snow->value(), 1.5f);
  // The level start, between creation and start.
  driver->currentInputVolumeRate = 4.0f;
  driver->currentMeltRate = 0.2f;
  driver->enableSurfaceMeltRate = false;
  driver->maxInputVolumeRate = 30.0f;  // too late: the range was set at creation
  StartFrame();
  EXPECT_EQ(snow->value(), 4.0f);
  EXPECT_EQ(snow->maxValue(), 12.0f);
  EXPECT_EQ(input->targetInputVolume, 4.0f);
  EXPECT_EQ(ocean->value(), 0.2f);
  EXPECT_TRUE(ocean->gameObject().activeSelf());
  EXPECT_FALSE(surface->gameObject().activeSelf());
  EXPECT_EQ(input->targetSurfaceMeltRate, 0.01f);
}

TEST_F(SliderInputTest, RateOutsideItsRangeKeepsItsValueUntilTheSliderMoves) {
  Create();
  driver->currentInputVolumeRate = 25.0f;
  StartFrame();
  EXPECT_EQ(snow->value(), 20.0f);
  EXPECT_EQ(input->targetInputVolume, 25.0f);
  StartFrame(0.5);
  EXPECT_EQ(driver->currentInputVolumeRate, 25.0f);
  snow->SetValue(10.0f);
  EXPECT_EQ(input->targetInputVolume, 10.0f);
}

struct EaseCase {
  double seconds;
  float expected;  // rate after one frame, easing from 2 towards 10
};

TEST_F(SliderInputTest, EachFrameClosesTheFrameTimesFractionOfTheGap) {
  const EaseCase cases[] = {{0.0, 2.0f}, {0.25, 4.0f}, {1.0, 10.0f}, {3.0, 10.0f}};
  Create();
  StartFrame();
  for (const EaseCase& c : cases) {
    driver->currentInputVolumeRate = 2.0f;
    input->targetInputVolume = 10.0f;
    engine.RunFrame(c.seconds);
    EXPECT_FLOAT_EQ(driver->currentInputVolumeRate, c.expected) << c.seconds << " s";
  }
}

TEST_F(SliderInputTest, HiddenSliderPullsOtherWritersBackToItsTarget) {
  driver->enableMeltRate = false;
  Create();
  StartFrame();
  EXPECT_FALSE(ocean->gameObject().activeSelf());
  driver->currentMeltRate = 0.51f;  // another writer, such as the screen input
  engine.RunFrame(0.5);
  EXPECT_FLOAT_EQ(driver->currentMeltRate, 0.26f);
}

TEST_F(SliderInputTest, RateWithoutASliderHoldsStill) {
  input->surfaceMeltRateInput = nullptr;
  Create();
  driver->currentSurfaceMeltRate = 0.3f;
  StartFrame();
  engine.RunFrame(0.5);
  EXPECT_FLOAT_EQ(driver->currentSurfaceMeltRate, 0.3f);
}

TEST_F(SliderInputTest, HelperJumpsOrEasesTheSliderAndTheTargetFollows) {
  auto* helper = snow->gameObject().AddComponent<UISliderHelper>();
  Create();
  StartFrame();
  helper->ChangeValueEaseOut(11.5f);
  engine.RunFrame(0.125);  // f = 0.5 of the gap from 1.5
  EXPECT_FLOAT_EQ(snow->value(), 6.5f);
  EXPECT_FLOAT_EQ(input->targetInputVolume, 6.5f);
  EXPECT_TRUE(helper->easing);
  engine.RunFrame(0.25);  // f clamps to 1: lands and stops
  EXPECT_FLOAT_EQ(snow->value(), 11.5f);
  EXPECT_FALSE(helper->easing);
  // A jump asked for after an easing wins at the next frame and ends it.
  helper->ChangeValueEaseOut(2.0f);
  helper->ChangeValue(15.0f);
  engine.RunFrame(0.01);
  EXPECT_EQ(snow->value(), 15.0f);
  EXPECT_FALSE(helper->easing);
  EXPECT_FALSE(helper->interruptEasing);
  EXPECT_EQ(input->targetInputVolume, 15.0f);
}

}  // namespace
}  // namespace glacium
