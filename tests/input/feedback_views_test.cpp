/*
 * Checks how the snow and water views turn the driver's rates into an emission rate and a sprite
 * colour. The tests write a rate or call a view method, run frames of a chosen length, then read
 * the particle system or the sprite renderer. The water colour follows the melt rate unless
 * isUsingScreenSpaceInput is set; then fades started by OnStartInput and OnEndInput move it. Fades
 * advance with frame time, so the frame lengths decide the expected colours.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "input/snow_feedback_view.h"
#include "input/water_feedback_view.h"

namespace glacium {
namespace {

class FeedbackViewsTest : public ::testing::Test {
 protected:
  FeedbackViewsTest() {
    driver = engine.activeScene().CreateGameObject("Driver")->AddComponent<GlaciumSystem>();
    engine::GameObject* sky = engine.activeScene().CreateGameObject("Snow");
    background = sky->AddComponent<engine::ParticleSystem>();
    snow = sky->AddComponent<SnowFeedbackView>();
    snow->glaciumSystem = driver;
    snow->backgroundSnow = background;
    snow->restEmmissionRate = 10.0f;
    snow->maxEmmissionRate = 50.0f;
    engine::GameObject* sea = engine.activeScene().CreateGameObject("Sea");
    // The water view is handed no pointer to this renderer: it paints the one on its own object.
    tint = sea->AddComponent<engine::SpriteRenderer>();
    water = sea->AddComponent<WaterFeedbackView>();
    water->glaciumSystem = driver;
  }

  engine::Engine engine;
  GlaciumSystem* driver = nullptr;
  engine::ParticleSystem* background = nullptr;
  SnowFeedbackView* snow = nullptr;
  engine::SpriteRenderer* tint = nullptr;
  WaterFeedbackView* water = nullptr;
};

struct FractionCase {
  float rate;
  float expected;
};

TEST_F(FeedbackViewsTest, AmbientSnowFollowsTheSnowfallRateUpToForty) {
  // From the driver's 1.5 up to the view's own 40.
  const FractionCase cases[] = {
      {0.0f, 10.0f}, {1.5f, 10.0f}, {20.75f, 30.0f}, {40.0f, 50.0f}, {90.0f, 50.0f}};
  // Halfway case: (20.75 - 1.5) / 38.5 = 0.5, so the emission is 10 + 0.5 * (50 - 10) = 30. Rates
  // outside the range stay at 10 or 50.
  for (const FractionCase& c : cases) {
    driver->currentInputVolumeRate = c.rate;
    engine.RunFrame(0.02);
    EXPECT_FLOAT_EQ(background->emissionRate(), c.expected) << c.rate;
  }
}

TEST_F(FeedbackViewsTest, WaterTintFollowsTheMeltRateBetweenItsBounds) {
  // The middle case is (0.505 - 0.01) / 0.99 = 0.5; that fraction becomes the red and the rest the
  // blue.
  const FractionCase cases[] = {
      {0.0f, 0.0f}, {0.01f, 0.0f}, {0.505f, 0.5f}, {1.0f, 1.0f}, {4.0f, 1.0f}};
  for (const FractionCase& c : cases) {
    driver->currentMeltRate = c.rate;
    engine.RunFrame(0.02);
    EXPECT_EQ(tint->color(), engine::Color(c.expected, 0, 1 - c.expected, 1)) << c.rate;
  }
}

TEST_F(FeedbackViewsTest, WithScreenInputTheWaterStaysColdUntilAFade) {
  water->isUsingScreenSpaceInput = true;
  driver->currentMeltRate = 1.0f;
  engine.RunFrame(0.02);
  engine.RunFrame(0.02);
  EXPECT_EQ(tint->color(), water->coldColour);
}

// Repainted after the colours change (the high-contrast setting), the sea takes the colour for
// the melt rate at once, or cold while the fades drive it: never cold first and warm a frame later.
TEST_F(FeedbackViewsTest, RepaintShowsTheColourForTheMeltRateUnlessFadesDriveIt) {
  engine.RunFrame(0.02);
  driver->currentMeltRate = 1.0f;
  // No frame runs between the new rate and the check, so the colour has to come from Repaint
  // itself.
  water->Repaint();
  EXPECT_EQ(tint->color(), water->hotColour);
  water->isUsingScreenSpaceInput = true;
  water->Repaint();
  EXPECT_EQ(tint->color(), water->coldColour);
}

TEST_F(FeedbackViewsTest, FadeStepsEachFrameThenLandsExactlyPastNinetyFivePercent) {
  water->isUsingScreenSpaceInput = true;
  engine.RunFrame(0.0);  // started: cold
  engine.RunFrame(0.25);
  water->OnStartInput();  // t = 0 shown at once
  EXPECT_EQ(tint->color(), water->coldColour);
  // A full fade takes one second, so each frame of 0.25 moves the colour a quarter of the way.
  const float expected[] = {0.25f, 0.5f, 0.75f};
  for (float t : expected) {
    engine.RunFrame(0.25);
    EXPECT_FLOAT_EQ(tint->color().r, t);
    EXPECT_FLOAT_EQ(tint->color().b, 1 - t);
  }
  engine.RunFrame(0.25);  // t was 1.0 > 0.95: the end colour
  EXPECT_EQ(tint->color(), water->hotColour);
  EXPECT_FALSE(water->IsRoutineRunning(WaterFeedbackView::FADE_ROUTINE));
}

TEST_F(FeedbackViewsTest, NewFadeReplacesTheRunningOneFromWhereItStands) {
  water->isUsingScreenSpaceInput = true;
  engine.RunFrame(0.0);
  engine.RunFrame(0.5);
  water->OnStartInput();
  engine.RunFrame(0.5);  // half way to hot
  water->OnEndInput();
  engine.RunFrame(0.5);  // half way back from there
  // The way back starts at red 0.5, and half of it leaves 0.25; a fade starting from full hot
  // would show 0.5 here.
  EXPECT_FLOAT_EQ(tint->color().r, 0.25f);
  EXPECT_FLOAT_EQ(tint->color().b, 0.75f);
}

TEST_F(FeedbackViewsTest, FadeMakesNoProgressWhileTimeStands) {
  water->isUsingScreenSpaceInput = true;
  engine.RunFrame(0.0);
  water->OnStartInput();
  // Frames of zero length still run the views, but add nothing to the fade, which therefore stays
  // at its start and does not finish.
  for (int i = 0; i < 5; ++i) engine.RunFrame(0.0);
  EXPECT_EQ(tint->color(), water->coldColour);
  EXPECT_TRUE(water->IsRoutineRunning(WaterFeedbackView::FADE_ROUTINE));
}

}  // namespace
}  // namespace glacium
