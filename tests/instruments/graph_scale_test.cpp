/*
 * Checks how GraphScale turns a data range into an axis. Fit widens the range to at least a
 * minimum span and covers it with round ticks, NiceStep picks such a round spacing, and Label
 * writes a tick with the decimals the spacing calls for. The tables feed in ordinary, flat, tiny
 * and broken ranges.
 */
#include "instruments/graph_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace glacium {
namespace {

TEST(GraphScale, RangesGetRoundTicksInStepsOfOneTwoOrFive) {
  struct Case {
    float low, high, minSpan;
    // For 3..97 the step is 50 and the ends move out to 0 and 100. For 12..12 the floor of 5 opens
    // the range to 9.5..14.5, which steps of 2 cover from 8 to 16.
    std::vector<float> ticks;
  } cases[] = {
      {0.0f, 10.0f, 1.0f, {0, 5, 10}},
      {0.0f, 40.0f, 10.0f, {0, 20, 40}},
      {3.0f, 97.0f, 1.0f, {0, 50, 100}},
      {-1000.0f, 1900.0f, 2000.0f, {-1000, 0, 1000, 2000}},
      {0.13f, 0.47f, 0.01f, {0.0f, 0.2f, 0.4f, 0.6f}},
      {12.0f, 12.0f, 5.0f, {8, 10, 12, 14, 16}},
      // The floor: a rise of half a metre on a two-metre floor stays near the bottom.
      {0.0f, 500.0f, 2000.0f, {0, 1000, 2000}},
      // A span below the floor opens about its middle, but not below zero for values that
      // never go there, nor above it for values that never rise over it.
      {1.0f, 1.0005f, 20.0f, {0, 10, 20}},
      {-3.0f, -2.9f, 10.0f, {-10, -5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " floor " << c.minSpan);
    GraphScale scale = GraphScale::Fit(c.low, c.high, c.minSpan);
    // Stops here on a different count, since the loop below indexes the ticks by the expected
    // count.
    ASSERT_EQ(scale.Ticks().size(), c.ticks.size());
    for (std::size_t i = 0; i < c.ticks.size(); ++i)
      EXPECT_NEAR(scale.Ticks()[i], c.ticks[i], 1e-4f) << i;
    EXPECT_LE(scale.Low(), c.low);
    EXPECT_GE(scale.High(), c.high);
    EXPECT_GE(scale.High() - scale.Low(), c.minSpan * 0.999f);
  }
}

TEST(GraphScale, NiceStepRoundsUpToOneTwoOrFive) {
  struct Case {
    // 1.01 must give 2 and 7 must give 10, so picking the nearest round step would not do.
    float rough, step;
  } cases[] = {{0.7f, 1.0f},  {1.0f, 1.0f},   {1.01f, 2.0f},    {3.3f, 5.0f}, {5.0f, 5.0f},
               {7.0f, 10.0f}, {0.03f, 0.05f}, {450.0f, 500.0f}, {0.0f, 1.0f}, {-2.0f, 1.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(GraphScale::NiceStep(c.rough), c.step, c.step * 1e-5f) << c.rough;
}

TEST(GraphScale, NoDataOrBadNumbersGiveTheFloorAboutZero) {
  struct Case {
    // The crossed infinities are what a running minimum and maximum hold before any value arrives.
    float low, high, minSpan;
  } cases[] = {{INFINITY, -INFINITY, 10.0f},
               {NAN, NAN, 10.0f},
               {5.0f, 1.0f, 10.0f},
               {0.0f, 0.0f, 0.0f},
               {0.0f, 0.0f, NAN}};
  for (const Case& c : cases) {
    GraphScale scale = GraphScale::Fit(c.low, c.high, c.minSpan);
    EXPECT_LE(scale.Low(), 0.0f);
    EXPECT_GT(scale.High(), scale.Low());
    EXPECT_TRUE(std::isfinite(scale.High()));
    EXPECT_GE(scale.Ticks().size(), 2u);
  }
}

TEST(GraphScale, LabelsCarryTheDecimalsTheirStepNeedsAndNoMinusZero) {
  GraphScale tenths = GraphScale::Fit(0.13f, 0.47f, 0.01f);
  EXPECT_EQ(tenths.Label(tenths.Ticks()[1]), "0.2");
  GraphScale whole = GraphScale::Fit(-1000.0f, 1900.0f, 2000.0f);
  // A float zero can carry a sign, which would print as "-0".
  EXPECT_EQ(whole.Label(whole.Ticks()[1]), "0");
  EXPECT_EQ(whole.Label(whole.Ticks()[0]), "-1000");
}

}  // namespace
}  // namespace glacium
