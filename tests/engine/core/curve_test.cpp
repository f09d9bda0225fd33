#include "engine/core/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Curve, EvaluatesAtBetweenAndOutsideKeys) {
  Curve curve({{0.0f, -5.0f, 0.0f, 0.0f}, {10.0f, 5.0f, 0.0f, 0.0f}});
  struct Case {
    float time;
    float expected;
  } cases[] = {
      {-3.0f, -5.0f},  // before the first key: its value
      {0.0f, -5.0f},   // at a key: exactly its value
      {5.0f, 0.0f},    // flat tangents: the midpoint of a smoothstep
      {2.5f, -5.0f + 10.0f * (3 * 0.0625f - 2 * 0.015625f)},
      {10.0f, 5.0f},
      {99.0f, 5.0f},  // after the last key: its value
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(Curve, TangentsShapeTheSegment) {
  // Matching slopes of 1 at both ends make the Hermite segment a straight line.
  Curve line({{0.0f, 0.0f, 1.0f, 1.0f}, {4.0f, 4.0f, 1.0f, 1.0f}});
  for (float t : {0.5f, 1.0f, 2.0f, 3.7f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-5f);
}

TEST(Curve, EmptyCurveIsZeroAndKeysStaySorted) {
  Curve curve;
  EXPECT_EQ(curve.Evaluate(3.0f), 0.0f);
  curve.AddKey({5.0f, 1.0f});
  curve.AddKey({1.0f, 2.0f});
  EXPECT_EQ(curve.AddKey({3.0f, 3.0f}), 1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[0].time, 1.0f);
  EXPECT_EQ(curve.keys()[2].time, 5.0f);
}

}  // namespace
}  // namespace engine
