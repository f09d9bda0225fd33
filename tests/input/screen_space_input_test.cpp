#include "input/screen_space_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "input/slider_input.h"
#include "tests/input/input_scene.h"

namespace glacium {
namespace {

using engine::Input;
using engine::Vector2;
using Quarter = ScreenSpaceInput::ScreenQuarter;

// The touch input with its three sliders and the slider input that eases the driver towards
// them, as the level scene wires them. The sliders start at the bottom of their ranges.
class ScreenSpaceInputTest : public testing::InputScene {
 protected:
  ScreenSpaceInputTest() {
    engine::Scene& scene = engine.activeScene();
    scene.BeginBuild();
    engine::GameObject* sea = scene.CreateGameObject("Sea");
    sea->AddComponent<engine::SpriteRenderer>();
    water = sea->AddComponent<WaterFeedbackView>();
    water->isUsingScreenSpaceInput = true;
    engine::GameObject* snowObject = scene.CreateGameObject("Snow");
    flakes = snowObject->AddComponent<engine::ParticleSystem>();
    flakes->Stop();
    auto* view = snowObject->AddComponent<SnowFeedbackView>();
    view->inputSnow = flakes;
    for (engine::Slider*& slider : {std::ref(snow), std::ref(ocean), std::ref(surface)})
      slider = scene.CreateGameObject("Slider")->AddComponent<engine::Slider>();
    sliders = scene.CreateGameObject("Sliders")->AddComponent<SliderInput>();
    sliders->glaciumSystem = driver;
    sliders->inputVolumeRateInput = snow;
    sliders->meltRateInput = ocean;
    sliders->surfaceMeltRateInput = surface;
    input = scene.CreateGameObject("Input")->AddComponent<ScreenSpaceInput>();
    input->glaciumSystem = driver;
    input->inputVolumeRateSlider = snow;
    input->meltRateSlider = ocean;
    input->surfaceMeltRateSlider = surface;
    input->waterFeedbackView = water;
    input->snowFeedbackView = view;
    scene.EndBuild();
    Frame();  // everything starts
  }

  /// One finger down at `from`, moved to `to` (no time passing), held there for `seconds` in
  /// frames of a tenth of a second, and lifted.
  void Press(Vector2 from, Vector2 to, double seconds) {
    Then([from] { Input::TouchDown(1, from); });
    Frame(0.0);
    Then([to] { Input::TouchMove(1, to); });
    Frame(0.0);
    for (double held = 0.0; held < seconds - 1e-9; held += 0.1) Frame(0.1);
    Then([to] { Input::TouchUp(1, to); });
    Frame(0.0);
    Frame(0.0);
  }

  ScreenSpaceInput* input = nullptr;
  SliderInput* sliders = nullptr;
  engine::Slider* snow = nullptr;
  engine::Slider* ocean = nullptr;
  engine::Slider* surface = nullptr;
  WaterFeedbackView* water = nullptr;
  engine::ParticleSystem* flakes = nullptr;
};

struct QuarterCase {
  Vector2 point;
  Quarter quarter;
};

TEST_F(ScreenSpaceInputTest, QuarterOfAPressWithTheCentreLinesGoingRightAndDown) {
  // The origin is the bottom-left corner with y going up, so the centre is (400, 300) and y = 500
  // is in the top half.
  const QuarterCase cases[] = {
      {{100, 500}, Quarter::TopLeft},     {{700, 500}, Quarter::TopRight},
      {{700, 100}, Quarter::BottomRight}, {{100, 100}, Quarter::BottomLeft},
      {{400, 300}, Quarter::BottomRight},  // the very centre
      {{400, 500}, Quarter::TopRight},     // on the vertical line: right half
      {{100, 300}, Quarter::BottomLeft},   // on the horizontal line: bottom half
      {{399, 301}, Quarter::TopLeft},
  };
  for (const QuarterCase& c : cases) {
    // Capturing the loop variable by reference works because the next Frame runs and drops the
    // event before the loop moves on.
    Then([&] { Input::TouchDown(1, c.point); });
    Frame();
    EXPECT_EQ(input->DeterminePressedQuarter(), c.quarter) << c.point.x << "," << c.point.y;
    Then([&] { Input::TouchUp(1, c.point); });
    Frame();
    // A lifting finger still counts in the frame it lifts; this second frame clears it before the
    // next case presses again.
    Frame();
  }
  EXPECT_EQ(input->DeterminePressedQuarter(), Quarter::None);
}

TEST_F(ScreenSpaceInputTest, MouseCountsOnlyWhileHeld) {
  Then([] { Input::MouseMove({100, 500}); });
  Frame();
  EXPECT_EQ(input->DeterminePressedQuarter(), Quarter::None);
  Then([] { Input::MouseDown(0); });
  Frame();
  EXPECT_EQ(input->DeterminePressedQuarter(), Quarter::TopLeft);
}

TEST_F(ScreenSpaceInputTest, HoldingTopLeftSnowsAndTheEmitterStaysOnUntilEveryFingerLifts) {
  Then([] { Input::TouchDown(1, {100, 500}); });
  Frame(0.5);
  EXPECT_FLOAT_EQ(snow->value(), 1.5f + 0.5f);
  EXPECT_TRUE(input->pressedTopLeft);
  EXPECT_TRUE(flakes->isEmitting());
  // Sliding out of the quarter stops the snowfall rising, not the flakes.
  Then([] { Input::TouchMove(1, {100, 100}); });
  Frame(0.5);
  EXPECT_FLOAT_EQ(snow->value(), 2.0f);
  EXPECT_TRUE(flakes->isEmitting());
  Then([] { Input::TouchUp(1, {100, 100}); });
  Frame(0.5);
  EXPECT_TRUE(flakes->isEmitting()) << "the lifting finger is still on the screen this frame";
  Frame(0.5);
  EXPECT_FALSE(flakes->isEmitting());
  EXPECT_FALSE(input->pressedTopLeft);
}

TEST_F(ScreenSpaceInputTest, TheDriverFollowsTheTouchThroughTheSlidersEasing) {
  Press({100, 500}, {100, 500}, 2.0);
  EXPECT_NEAR(snow->value(), 3.5f, 1e-4f);
  EXPECT_FLOAT_EQ(sliders->targetInputVolume, snow->value());
  // Part of the way after the hold, then on the slider's value as a mouse drag would leave it.
  EXPECT_GT(driver->currentInputVolumeRate, 2.0f);
  EXPECT_LT(driver->currentInputVolumeRate, 3.4f);
  for (int i = 0; i < 10; ++i) Frame(1.0);
  EXPECT_FLOAT_EQ(driver->currentInputVolumeRate, snow->value());
}

TEST_F(ScreenSpaceInputTest, HoldingTopRightWarmsGreenlandsSurfaceWithItsSunShowing) {
  engine::GameObject* sun = engine.activeScene().CreateGameObject("Sun");
  sun->SetActive(false);
  input->surfaceMeltFeedback = sun;
  struct Case {
    bool greenland;
    float surfaceMelt;  // after one second held
  } cases[] = {{true, 0.21f}, {false, 0.01f}};
  for (const Case& c : cases) {
    driver->greenlandMode = c.greenland;
    surface->SetValue(0.01f);
    Then([] { Input::TouchDown(1, {700, 500}); });
    Frame(0.5);
    Frame(0.5);
    EXPECT_FLOAT_EQ(surface->value(), c.surfaceMelt) << c.greenland;
    EXPECT_EQ(sun->activeSelf(), c.greenland);
    EXPECT_FLOAT_EQ(snow->value(), 1.5f);
    EXPECT_FLOAT_EQ(ocean->value(), 0.01f);
    Then([] { Input::TouchUp(1, {700, 500}); });
    Frame(0.5);
    Frame(0.5);
    EXPECT_FALSE(sun->activeSelf()) << "the sun goes once the finger lifts";
  }
}

// Each control raised by its gesture and brought back by its way back, a second press.
TEST_F(ScreenSpaceInputTest, EveryControlGoesBackTheWayItCame) {
  driver->greenlandMode = true;
  struct Case {
    const char* control;
    engine::Slider* slider;
    Vector2 from, to;          // the first press: the gesture that raises
    Vector2 backFrom, backTo;  // the second press: the way back
    float raised;              // the slider after the first press
  } cases[] = {
      {"snowfall: hold, then slide down",
       snow,
       {100, 500},
       {100, 500},
       {100, 500},
       {100, 440},
       1.5f + 1.0f},
      {"surface melt: hold, then slide down",
       surface,
       {700, 500},
       {700, 500},
       {700, 500},
       {700, 440},
       0.01f + 0.2f},
      // Inside its quarter the drag steps twice a frame.
      {"ocean: drag up-left, then back down-right",
       ocean,
       {600, 100},
       {500, 200},
       {500, 200},
       {600, 100},
       0.01f + 2.0f * 0.2f},
  };
  for (const Case& c : cases) {
    engine::Slider* slider = c.slider;
    float start = slider->value();
    double seconds = c.slider == ocean ? 0.2 : 1.0;
    Press(c.from, c.to, seconds);
    EXPECT_NEAR(slider->value(), c.raised, 1e-4f) << c.control;
    Press(c.backFrom, c.backTo, seconds);
    EXPECT_NEAR(slider->value(), start, 1e-4f) << c.control;
    EXPECT_FALSE(flakes->isEmitting()) << c.control;
  }
  EXPECT_NEAR(snow->value(), 1.5f, 1e-4f) << "no gesture moved another control";
  EXPECT_NEAR(ocean->value(), 0.01f, 1e-4f);
  EXPECT_NEAR(surface->value(), 0.01f, 1e-4f);
}

TEST_F(ScreenSpaceInputTest, SlidingDownWithinOneHoldTurnsTheSnowfallAroundAndStopsTheFlakes) {
  Then([] { Input::TouchDown(1, {100, 500}); });
  Frame(1.0);
  EXPECT_FLOAT_EQ(snow->value(), 2.5f);
  // A finger that wanders less than the slide it takes still makes it snow.
  Then([] { Input::TouchMove(1, {104, 500 - 0.04f * HEIGHT}); });
  Frame(0.5);
  EXPECT_FLOAT_EQ(snow->value(), 3.0f);
  EXPECT_TRUE(flakes->isEmitting());
  Then([] { Input::TouchMove(1, {100, 500 - 0.06f * HEIGHT}); });
  Frame(0.5);
  EXPECT_FLOAT_EQ(snow->value(), 2.5f);
  EXPECT_FALSE(flakes->isEmitting());
  EXPECT_FALSE(input->pressedTopLeft);
  // Held still down there, it goes on lowering; back up, it snows again.
  Frame(0.5);
  EXPECT_FLOAT_EQ(snow->value(), 2.0f);
  Then([] { Input::TouchMove(1, {100, 500}); });
  Frame(0.5);
  EXPECT_FLOAT_EQ(snow->value(), 2.5f);
  EXPECT_TRUE(flakes->isEmitting());
}

TEST_F(ScreenSpaceInputTest, AHoldStartsAgainWhereAFingerComesIntoAQuarterOrTakesOver) {
  // A finger that came up from the bottom-left starts its hold where it entered the quarter, so
  // the way it came is no slide down.
  Then([] { Input::TouchDown(1, {100, 100}); });
  Frame(0.0);
  Then([] { Input::TouchMove(1, {100, 550}); });
  Frame(0.0);
  Then([] { Input::TouchMove(1, {100, 500}); });
  Frame(1.0);
  EXPECT_FLOAT_EQ(snow->value(), 1.5f) << "50 pixels down from where it came in: less snow";
  // A second finger lower down takes over when the first lifts: a new hold, not a slide.
  Then([] { Input::TouchDown(2, {150, 320}); });
  Frame(0.0);
  Then([] { Input::TouchUp(1, {100, 500}); });
  Frame(0.0);
  Frame(1.0);
  EXPECT_FLOAT_EQ(snow->value(), 2.5f);
  EXPECT_TRUE(flakes->isEmitting());
}

// Every gesture held for a long time ends on its slider's end, and the driver's rate with it.
TEST_F(ScreenSpaceInputTest, NoGestureTakesARateBeyondItsSlidersRange) {
  driver->greenlandMode = true;
  struct Case {
    const char* gesture;
    engine::Slider* slider;
    float GlaciumSystem::*rate;
    Vector2 from, to;
    float end;
  } cases[] = {
      {"hold top left",
       snow,
       &GlaciumSystem::currentInputVolumeRate,
       {100, 500},
       {100, 500},
       20.0f},
      {"slide down top left",
       snow,
       &GlaciumSystem::currentInputVolumeRate,
       {100, 500},
       {100, 400},
       1.5f},
      {"drag up-left", ocean, &GlaciumSystem::currentMeltRate, {600, 100}, {300, 400}, 1.0f},
      {"drag down-right", ocean, &GlaciumSystem::currentMeltRate, {500, 200}, {700, 10}, 0.01f},
      {"hold top right",
       surface,
       &GlaciumSystem::currentSurfaceMeltRate,
       {700, 500},
       {700, 500},
       1.0f},
      {"slide down top right",
       surface,
       &GlaciumSystem::currentSurfaceMeltRate,
       {700, 500},
       {700, 400},
       0.01f},
  };
  for (const Case& c : cases) {
    engine::Slider* slider = c.slider;
    // From the middle of the range, held for a minute.
    slider->SetNormalizedValue(0.5f);
    Press(c.from, c.to, 60.0);
    for (int i = 0; i < 20; ++i) Frame(1.0);
    EXPECT_FLOAT_EQ(slider->value(), c.end) << c.gesture;
    EXPECT_FLOAT_EQ(driver->*c.rate, c.end) << c.gesture;
  }
}

// A drag from (600, 100) 100 pixels towards `degrees` (0 = right, 90 = up), held for a fifth of a
// second from the middle of the range.
struct DragCase {
  float degrees;
  float alignment;  // melt per drag step: cos of the angle to up-left, 0 beyond 60 degrees of it
                    // and of down-right, negative towards down-right
};

float Cos(float degrees) {
  return std::cos(degrees * 3.14159265f / 180.0f);
}

TEST_F(ScreenSpaceInputTest, DragWarmsTheOceanByHowWellItPointsUpLeftAndCoolsItDownRight) {
  const DragCase cases[] = {
      {135, 1.0f},     {180, Cos(45)}, {90, Cos(45)}, {76, Cos(59)}, {194, Cos(59)},
      {74, 0.0f},      {196, 0.0f},    {315, -1.0f},  {0, -Cos(45)}, {270, -Cos(45)},
      {256, -Cos(59)}, {14, -Cos(59)}, {254, 0.0f},   {16, 0.0f},
  };
  for (const DragCase& c : cases) {
    ocean->SetValue(0.5f);
    Vector2 to{600 + 100 * Cos(c.degrees), 100 + 100 * Cos(90 - c.degrees)};
    Then([] { Input::TouchDown(1, {600, 100}); });
    Frame(0.0);  // no time passes: the drag starts without melting
    EXPECT_TRUE(input->startedDraggingBottomRight);
    Then([&] { Input::TouchMove(1, to); });
    Frame(0.2);
    // Still inside the bottom-right quarter: the drag steps twice in the frame.
    EXPECT_NEAR(ocean->value(), 0.5f + 0.4f * c.alignment, 1e-4f) << c.degrees << " degrees";
    Then([&] { Input::TouchUp(1, to); });
    Frame(0.0);
    EXPECT_FALSE(input->startedDraggingBottomRight);
    Frame(0.0);
  }
}

TEST_F(ScreenSpaceInputTest, DragLeavingTheQuarterStepsOnceAndNeverSnows) {
  Then([] { Input::TouchDown(1, {600, 100}); });
  Frame(0.0);
  // Straight up-left into the top-left quarter.
  Then([] { Input::TouchMove(1, {300, 400}); });
  Frame(0.25);
  EXPECT_FLOAT_EQ(ocean->value(), 0.26f);
  EXPECT_FLOAT_EQ(snow->value(), 1.5f);
  EXPECT_FALSE(flakes->isEmitting());
  // Held still, the direction is still taken from the start point.
  Frame(0.25);
  EXPECT_FLOAT_EQ(ocean->value(), 0.51f);
}

TEST_F(ScreenSpaceInputTest, ReleaseFrameStillAddsItsMeltThenTheWaterCools) {
  Then([] { Input::TouchDown(1, {600, 100}); });
  Frame(0.0);
  Then([] { Input::TouchMove(1, {300, 400}); });
  Frame(0.0);
  EXPECT_TRUE(water->IsRoutineRunning(WaterFeedbackView::FADE_ROUTINE));
  Then([] { Input::TouchUp(1, {300, 400}); });
  Frame(0.25);
  EXPECT_FLOAT_EQ(ocean->value(), 0.26f);
  EXPECT_FALSE(input->startedDraggingBottomRight);
}

TEST_F(ScreenSpaceInputTest, MouseReleaseMeasuresTowardsTheScreenOriginOnce) {
  // No touch: on the release frame the pointer reads as the origin, which from (700, 50) is
  // almost straight left and so within 60 degrees of up-left.
  Then([] {
    Input::MouseMove({700, 50});
    Input::MouseDown(0);
  });
  Frame(0.0);
  EXPECT_EQ(input->startPos, engine::Vector3(700, 50, 0));
  Then([] { Input::MouseUp(0); });
  Frame(1.0);
  float toOrigin = (700.0f - 50.0f) / std::sqrt(2.0f) / std::sqrt(700.0f * 700 + 50 * 50);
  EXPECT_NEAR(ocean->value(), 0.01f + toOrigin, 1e-5f);
  EXPECT_FALSE(input->startedDraggingBottomRight);
}

TEST_F(ScreenSpaceInputTest, SlidingIntoTheQuarterKeepsTheLastStartPoint) {
  Then([] { Input::TouchDown(1, {100, 100}); });
  Frame(0.0);
  EXPECT_FALSE(input->startedDraggingBottomRight);
  Then([] { Input::TouchMove(1, {600, 100}); });
  Frame(0.0);
  EXPECT_TRUE(input->startedDraggingBottomRight);
  // The drag flag is set by being in the quarter, but the start point only by a press that begins
  // there.
  EXPECT_EQ(input->startPos, engine::Vector3()) << "no drag began here: the origin stays";
}

TEST_F(ScreenSpaceInputTest, OnlyTheFirstTouchCounts) {
  Then([] { Input::TouchDown(1, {600, 100}); });
  Frame(0.0);
  // A second finger in the top-left quarter neither snows nor moves the drag.
  Then([] { Input::TouchDown(2, {100, 500}); });
  Frame(1.0);
  EXPECT_FLOAT_EQ(snow->value(), 1.5f);
  EXPECT_FLOAT_EQ(ocean->value(), 0.01f);
  // Lifting the second finger does not end the drag; lifting the first does.
  Then([] { Input::TouchUp(2, {100, 500}); });
  Frame(0.0);
  EXPECT_TRUE(input->startedDraggingBottomRight);
  Then([] { Input::TouchUp(1, {600, 100}); });
  Frame(0.0);
  EXPECT_FALSE(input->startedDraggingBottomRight);
}

TEST_F(ScreenSpaceInputTest, CanceledFirstTouchEndsTheDrag) {
  ocean->SetValue(0.5f);
  Then([] { Input::TouchDown(1, {600, 100}); });
  Frame(0.0);
  Then([] { Input::TouchCancel(1); });
  Frame(0.0);
  EXPECT_FALSE(input->startedDraggingBottomRight);
  // Nothing keeps changing the ocean once the finger is gone.
  Frame(1.0);
  EXPECT_FLOAT_EQ(ocean->value(), 0.5f);
}

TEST_F(ScreenSpaceInputTest, StoppedTimeChangesNoRateButStillSwitchesTheViews) {
  Then([] { Input::TouchDown(1, {100, 500}); });
  Frame(0.0);
  EXPECT_TRUE(flakes->isEmitting());
  Then([] { Input::TouchMove(1, {600, 100}); });
  Frame(0.0);
  Then([] { Input::TouchMove(1, {300, 400}); });
  Frame(0.0);
  EXPECT_TRUE(water->IsRoutineRunning(WaterFeedbackView::FADE_ROUTINE));
  EXPECT_FLOAT_EQ(snow->value(), 1.5f);
  EXPECT_FLOAT_EQ(ocean->value(), 0.01f);
}

// A button over the top-left quarter (as pause and skip sit in the top-right one) and a rate
// bar, a slider that takes no drag, over the top-right quarter.
TEST_F(ScreenSpaceInputTest, APressThatBeginsOnAWidgetThatActsSteersNothingButABarSteers) {
  driver->greenlandMode = true;
  engine::GameObject* canvas = engine.activeScene().CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>()->SetScreenSize({WIDTH, HEIGHT});
  auto cover = [&](const char* name, float left) {
    engine::GameObject* object = engine.activeScene().CreateGameObject(name);
    object->transform().SetParent(&canvas->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({left, 0.5f});
    rect->SetAnchorMax({left + 0.5f, 1.0f});
    rect->SetSizeDelta({0, 0});
    return object;
  };
  cover("Button", 0.0f)->AddComponent<engine::Button>();
  cover("Bar", 0.5f)->AddComponent<engine::Slider>()->SetInteractable(false);
  Press({100, 500}, {100, 500}, 1.0);
  EXPECT_FLOAT_EQ(snow->value(), 1.5f);
  EXPECT_FALSE(flakes->isEmitting());
  // Sliding off the button into the open keeps the press the button's.
  Then([] { Input::TouchDown(1, {100, 500}); });
  Frame(0.0);
  Then([] { Input::TouchMove(1, {600, 100}); });
  Frame(0.0);
  Then([] { Input::TouchMove(1, {500, 200}); });
  Frame(1.0);
  EXPECT_FALSE(input->startedDraggingBottomRight);
  EXPECT_FLOAT_EQ(ocean->value(), 0.01f);
  Then([] { Input::TouchUp(1, {500, 200}); });
  Frame(0.0);
  Press({700, 500}, {700, 500}, 1.0);
  EXPECT_NEAR(surface->value(), 0.21f, 1e-4f);
}

TEST_F(ScreenSpaceInputTest, WithoutItsSliderAGestureSteersNothingButStillSnowsOnScreen) {
  input->inputVolumeRateSlider = nullptr;
  Then([] { Input::TouchDown(1, {100, 500}); });
  Frame(1.0);
  EXPECT_FLOAT_EQ(snow->value(), 1.5f);
  EXPECT_FLOAT_EQ(driver->currentInputVolumeRate, 1.5f);
  EXPECT_TRUE(flakes->isEmitting());
}

}  // namespace
}  // namespace glacium
