/*
 * Plays touches and mouse presses into an 800 x 600 screen and checks how they change the driver's
 * rates and the feedback views. Holding the top-left quarter raises snowfall, holding the
 * top-right warms the surface in Greenland mode, and a drag that starts in the bottom-right warms
 * the ocean by how nearly it points up-left. Events are queued with Then and take effect in the
 * next Frame, so each step is a queued event followed by a frame. Rates grow with frame time;
 * frames of zero seconds move the input state on without changing a rate.
 */
#include "input/screen_space_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/input/input_scene.h"

namespace glacium {
namespace {

using engine::Input;
using engine::Vector2;
using Quarter = ScreenSpaceInput::ScreenQuarter;

class ScreenSpaceInputTest : public testing::InputScene {
 protected:
  ScreenSpaceInputTest() {
    engine::GameObject* sea = engine.activeScene().CreateGameObject("Sea");
    sea->AddComponent<engine::SpriteRenderer>();
    water = sea->AddComponent<WaterFeedbackView>();
    // Makes the water view fade on drag start and end, so tests can tell from its fade routine
    // that the input called it.
    water->isUsingScreenSpaceInput = true;
    engine::GameObject* snow = engine.activeScene().CreateGameObject("Snow");
    flakes = snow->AddComponent<engine::ParticleSystem>();
    // Stopped at first, so any emission a test sees was switched on by the input.
    flakes->Stop();
    auto* view = snow->AddComponent<SnowFeedbackView>();
    view->inputSnow = flakes;
    input = engine.activeScene().CreateGameObject("Input")->AddComponent<ScreenSpaceInput>();
    input->glaciumSystem = driver;
    input->waterFeedbackView = water;
    input->snowFeedbackView = view;
    Frame();  // everything starts
    // Cleared only after the first frame has started everything, so that the rates the tests read
    // are purely what their own input added.
    driver->currentInputVolumeRate = 0.0f;
    driver->currentMeltRate = 0.0f;
  }

  ScreenSpaceInput* input = nullptr;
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
  // Snowfall rises by one per second held, so half a second adds 0.5, already in the frame of the
  // press.
  EXPECT_FLOAT_EQ(driver->currentInputVolumeRate, 0.5f);
  EXPECT_TRUE(input->pressedTopLeft);
  EXPECT_TRUE(flakes->isEmitting());
  // Sliding out of the quarter stops the snowfall rising, not the flakes.
  Then([] { Input::TouchMove(1, {100, 100}); });
  Frame(0.5);
  EXPECT_FLOAT_EQ(driver->currentInputVolumeRate, 0.5f);
  EXPECT_TRUE(flakes->isEmitting());
  Then([] { Input::TouchUp(1, {100, 100}); });
  Frame(0.5);
  EXPECT_TRUE(flakes->isEmitting()) << "the lifting finger is still on the screen this frame";
  Frame(0.5);
  EXPECT_FALSE(flakes->isEmitting());
  EXPECT_FALSE(input->pressedTopLeft);
}

TEST_F(ScreenSpaceInputTest, HoldingTopRightWarmsGreenlandsSurfaceWithItsSunShowing) {
  engine::GameObject* sun = engine.activeScene().CreateGameObject("Sun");
  sun->SetActive(false);
  input->surfaceMeltFeedback = sun;
  driver->currentSurfaceMeltRate = 0.0f;
  // Surface melt rises by 0.2 per second: two half-second frames add 0.1 each. Outside Greenland
  // mode the same hold changes nothing and the sun stays hidden.
  struct Case {
    bool greenland;
    float surfaceMelt;  // after one second held
  } cases[] = {{true, 0.2f}, {false, 0.0f}};
  for (const Case& c : cases) {
    driver->greenlandMode = c.greenland;
    driver->currentSurfaceMeltRate = 0.0f;
    Then([] { Input::TouchDown(1, {700, 500}); });
    Frame(0.5);
    Frame(0.5);
    EXPECT_FLOAT_EQ(driver->currentSurfaceMeltRate, c.surfaceMelt) << c.greenland;
    EXPECT_EQ(sun->activeSelf(), c.greenland);
    EXPECT_FLOAT_EQ(driver->currentInputVolumeRate, 0.0f);
    EXPECT_FLOAT_EQ(driver->currentMeltRate, 0.0f);
    Then([] { Input::TouchUp(1, {700, 500}); });
    Frame(0.5);
    Frame(0.5);
    EXPECT_FALSE(sun->activeSelf()) << "the sun goes once the finger lifts";
  }
}

// A drag from (600, 100) 100 pixels towards `degrees` (0 = right, 90 = up), held for a second.
struct DragCase {
  float degrees;
  float alignment;  // melt per drag step: cos of the angle to up-left, 0 beyond 60 degrees
};

float Cos(float degrees) {
  return std::cos(degrees * 3.14159265f / 180.0f);
}

TEST_F(ScreenSpaceInputTest, DragWarmsTheOceanByHowWellItPointsUpLeft) {
  // Up-left is 135 degrees. A drag at 76 is 59 degrees off and still counts with cos 59, about
  // 0.515; at 74 it is 61 degrees off and counts for nothing. The pairs 76 and 194, 74 and 196
  // test the limit on both sides.
  const DragCase cases[] = {
      {135, 1.0f},    {180, Cos(45)}, {90, Cos(45)}, {76, Cos(59)},
      {194, Cos(59)}, {74, 0.0f},     {196, 0.0f},   {315, 0.0f},
  };
  for (const DragCase& c : cases) {
    driver->currentMeltRate = 0.0f;
    // Cos(90 - d) is the sine of d. For 135 degrees the end point is about (529, 171); a 100 pixel
    // drag from here cannot leave the quarter in any direction.
    Vector2 to{600 + 100 * Cos(c.degrees), 100 + 100 * Cos(90 - c.degrees)};
    Then([] { Input::TouchDown(1, {600, 100}); });
    Frame(0.0);  // no time passes: the drag starts without melting
    EXPECT_TRUE(input->startedDraggingBottomRight);
    Then([&] { Input::TouchMove(1, to); });
    Frame(1.0);
    // Still inside the bottom-right quarter: the drag steps twice in the frame.
    EXPECT_NEAR(driver->currentMeltRate, 2.0f * c.alignment, 1e-4f) << c.degrees << " degrees";
    Then([&] { Input::TouchUp(1, to); });
    Frame(0.0);
    EXPECT_FALSE(input->startedDraggingBottomRight);
    // One more frame drops the lifted touch, so the next case begins a fresh drag with its own
    // start point.
    Frame(0.0);
  }
}

TEST_F(ScreenSpaceInputTest, DragLeavingTheQuarterStepsOnceAndNeverSnows) {
  Then([] { Input::TouchDown(1, {600, 100}); });
  Frame(0.0);
  // Straight up-left into the top-left quarter.
  Then([] { Input::TouchMove(1, {300, 400}); });
  Frame(0.5);
  // The move is (-300, 300), exactly up-left, so the alignment is 1 and half a second adds 0.5.
  // Outside the quarter the drag steps once per frame, not twice. The finger is now in the
  // top-left quarter, yet a running drag keeps it from snowing.
  EXPECT_FLOAT_EQ(driver->currentMeltRate, 0.5f);
  EXPECT_FLOAT_EQ(driver->currentInputVolumeRate, 0.0f);
  EXPECT_FALSE(flakes->isEmitting());
  // Held still, the direction is still taken from the start point.
  Frame(0.5);
  EXPECT_FLOAT_EQ(driver->currentMeltRate, 1.0f);
}

TEST_F(ScreenSpaceInputTest, ReleaseFrameStillAddsItsMeltThenTheWaterCools) {
  Then([] { Input::TouchDown(1, {600, 100}); });
  Frame(0.0);
  Then([] { Input::TouchMove(1, {300, 400}); });
  // No time has passed up to here, so the 0.25 measured below comes entirely from the release
  // frame.
  Frame(0.0);
  EXPECT_TRUE(water->IsRoutineRunning(WaterFeedbackView::FADE_ROUTINE));
  Then([] { Input::TouchUp(1, {300, 400}); });
  Frame(0.25);
  EXPECT_FLOAT_EQ(driver->currentMeltRate, 0.25f);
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
  // The dot product of the direction (-700, -50) with up-left: 650 / 1.414 / 701.8 is about 0.655,
  // roughly 49 degrees off. Over one second a single step adds just that.
  float toOrigin = (700.0f - 50.0f) / std::sqrt(2.0f) / std::sqrt(700.0f * 700 + 50 * 50);
  EXPECT_NEAR(driver->currentMeltRate, toOrigin, 1e-5f);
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
  // The first finger has not moved, so its drag has no direction and a whole second adds no melt.
  Frame(1.0);
  EXPECT_FLOAT_EQ(driver->currentInputVolumeRate, 0.0f);
  EXPECT_FLOAT_EQ(driver->currentMeltRate, 0.0f);
  // Lifting the second finger does not end the drag; lifting the first does.
  Then([] { Input::TouchUp(2, {100, 500}); });
  Frame(0.0);
  EXPECT_TRUE(input->startedDraggingBottomRight);
  Then([] { Input::TouchUp(1, {600, 100}); });
  Frame(0.0);
  EXPECT_FALSE(input->startedDraggingBottomRight);
}

TEST_F(ScreenSpaceInputTest, CanceledFirstTouchEndsTheDrag) {
  Then([] { Input::TouchDown(1, {600, 100}); });
  Frame(0.0);
  Then([] { Input::TouchCancel(1); });
  Frame(0.0);
  EXPECT_FALSE(input->startedDraggingBottomRight);
  // Nothing keeps warming the ocean once the finger is gone.
  Frame(1.0);
  EXPECT_FLOAT_EQ(driver->currentMeltRate, 0.0f);
}

// With zero-length frames each gain is multiplied by zero, while pressing still starts the flakes
// and dragging up-left still starts the water's fade.
TEST_F(ScreenSpaceInputTest, StoppedTimeChangesNoRateButStillSwitchesTheViews) {
  Then([] { Input::TouchDown(1, {100, 500}); });
  Frame(0.0);
  EXPECT_TRUE(flakes->isEmitting());
  Then([] { Input::TouchMove(1, {600, 100}); });
  Frame(0.0);
  Then([] { Input::TouchMove(1, {300, 400}); });
  Frame(0.0);
  EXPECT_TRUE(water->IsRoutineRunning(WaterFeedbackView::FADE_ROUTINE));
  EXPECT_FLOAT_EQ(driver->currentInputVolumeRate, 0.0f);
  EXPECT_FLOAT_EQ(driver->currentMeltRate, 0.0f);
}

}  // namespace
}  // namespace glacium
