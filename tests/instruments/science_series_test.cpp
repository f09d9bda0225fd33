/*
 * Checks the fixed-size sample buffer: Push overwrites the oldest sample once it is full, index 0
 * is the oldest one kept, and Clear empties it without changing its capacity.
 */
#include "instruments/science_series.h"

#include <gtest/gtest.h>

namespace glacium {
namespace {

// Each field is a different multiple of the time, so a mixed-up field shows: iceVolume at time 7
// is 21.
ScienceSeries::Sample At(float time) {
  return {time, time * 2.0f, time * 3.0f, time * 1.5f, time * 0.1f};
}

TEST(ScienceSeries, KeepsTheNewestSamplesOldestFirstOnceItWraps) {
  ScienceSeries series(3);
  for (int t = 1; t <= 7; ++t) series.Push(At(float(t)));
  ASSERT_EQ(series.Size(), 3u);
  EXPECT_EQ(series.Capacity(), 3u) << "the buffer never grows";
  EXPECT_EQ(series.At(0).time, 5.0f);
  EXPECT_EQ(series.At(1).time, 6.0f);
  EXPECT_EQ(series.At(2).time, 7.0f);
  EXPECT_EQ(series.Latest().iceVolume, 21.0f);
}

TEST(ScienceSeries, FillsInOrderBeforeItWrapsAndStartsAgainWhenCleared) {
  ScienceSeries series(4);
  series.Push(At(1));
  series.Push(At(2));
  ASSERT_EQ(series.Size(), 2u);
  EXPECT_EQ(series.At(0).time, 1.0f);
  EXPECT_EQ(series.Latest().time, 2.0f);
  // 3 and 4 fill the buffer and 5 overwrites 1, so Clear meets a buffer that has already wrapped.
  for (int t = 3; t <= 5; ++t) series.Push(At(float(t)));
  series.Clear();
  EXPECT_EQ(series.Size(), 0u);
  series.Push(At(9));
  EXPECT_EQ(series.At(0).time, 9.0f);
  EXPECT_EQ(series.Capacity(), 4u);
}

TEST(ScienceSeries, ACapacityOfZeroStillKeepsTheNewestSample) {
  ScienceSeries series(0);
  series.Push(At(1));
  series.Push(At(2));
  ASSERT_EQ(series.Size(), 1u);
  EXPECT_EQ(series.Latest().time, 2.0f);
}

}  // namespace
}  // namespace glacium
