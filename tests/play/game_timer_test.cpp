/*
 * A countdown loses the frame time on each call, reports the end on the call that reaches or
 * passes zero, and then stays at zero.
 */
#include "play/game_timer.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace glacium {
namespace {

TEST(GameTimerTest, SixtyTwoSecondsOfOneSecondFramesEndOnTheSixtySecondTick) {
  GameTimer timer(62.0f);
  for (int tick = 1; tick <= 61; ++tick) {
    ASSERT_FALSE(timer.IsTimeOver(1.0f)) << "tick " << tick;
    // Whole seconds are exact in a float, so no tolerance is needed: after tick 61 the timer holds
    // 62 - 61 = 1.
    EXPECT_EQ(timer.CurrentTime(), 62.0f - float(tick));
  }
  EXPECT_TRUE(timer.IsTimeOver(1.0f));
  EXPECT_EQ(timer.CurrentTime(), 0.0f);
}

TEST(GameTimerTest, AFrameLongerThanTheRemainingTimeEndsItAtZero) {
  GameTimer timer(0.5f);
  EXPECT_TRUE(timer.IsTimeOver(2.0f));
  EXPECT_EQ(timer.CurrentTime(), 0.0f);
  EXPECT_TRUE(timer.IsTimeOver(0.1f));
  EXPECT_EQ(timer.CurrentTime(), 0.0f);
}

TEST(GameTimerTest, TicksByTheFrameTimeOfTheEngine) {
  engine::Engine engine;
  engine.RunFrame(0.25);
  GameTimer timer(1.0f);
  EXPECT_FALSE(timer.IsTimeOver());
  EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.75f);
}

}  // namespace
}  // namespace glacium
