#include "engine/platform/bezier_spline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Two segments along the x axis from 0 to 6 with evenly spaced control points, so x = 6 t.
BezierSpline StraightLine() {
  BezierSpline line(Vector3(0, 0));
  line.AddSegment(Vector3(1, 0), Vector3(2, 0), Vector3(3, 0));
  line.AddSegment(Vector3(4, 0), Vector3(5, 0), Vector3(6, 0));
  return line;
}

// A shaft that bends down and sideways, with a z that must be kept.
BezierSpline Bend() {
  BezierSpline bend(Vector3(0.3f, 1.7f, 0.1f));
  bend.AddSegment(Vector3(2.1f, 1.2f, 0.1f), Vector3(2.9f, -0.6f, 0.1f),
                  Vector3(1.3f, -2.3f, 0.1f));
  bend.AddSegment(Vector3(-0.4f, -4.1f, 0.1f), Vector3(0.7f, -5.2f, 0.1f),
                  Vector3(3.3f, -7.9f, 0.1f));
  return bend;
}

TEST(BezierSpline, EndsAreExact) {
  BezierSpline bend = Bend();
  const Vector3 start(0.3f, 1.7f, 0.1f);
  const Vector3 end(3.3f, -7.9f, 0.1f);
  for (float t : {1.0f, 1.0001f, 7.0f, INFINITY}) EXPECT_EQ(bend.GetPoint(t), end) << t;
  for (float t : {0.0f, -0.5f, -INFINITY, NAN}) EXPECT_EQ(bend.GetPoint(t), start) << t;
  EXPECT_EQ(bend.GetPoint(0.5f), Vector3(1.3f, -2.3f, 0.1f));  // the joint of the segments
  EXPECT_NE(bend.GetPoint(0.9999f), end);

  BezierSpline point(start);  // no segments yet
  EXPECT_EQ(point.GetPoint(0.5f), start);
}

TEST(BezierSpline, PointsFollowTheCurve) {
  BezierSpline line = StraightLine();
  for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
    EXPECT_NEAR(line.GetPoint(t).x, 6.0f * t, 1e-5f) << t;
    EXPECT_EQ(line.GetPoint(t).y, 0.0f);
  }
  // The middle of a single cubic: (p0 + 3 p1 + 3 p2 + p3) / 8.
  BezierSpline arch(Vector3(0, 0));
  arch.AddSegment(Vector3(0, 4), Vector3(4, 4), Vector3(4, 0));
  EXPECT_NEAR(arch.GetPoint(0.5f).x, 2.0f, 1e-6f);
  EXPECT_NEAR(arch.GetPoint(0.5f).y, 3.0f, 1e-6f);
}

TEST(BezierSpline, MovesExactDistancesAlongAStraightLine) {
  struct Case {
    float t;
    float distance;
    float expectedX;
  } cases[] = {
      {0.0f, 1.5f, 1.5f},  {0.5f, -2.0f, 1.0f},  // backwards
      {0.4f, 1.2f, 3.6f},                        // across the joint of the segments
      {0.25f, 0.0f, 1.5f}, {0.9f, 5.0f, 6.0f},   // stops at the end
      {0.1f, -5.0f, 0.0f},                       // stops at the start
      {0.0f, 6.0f, 6.0f},                        // exactly the whole length
  };
  BezierSpline line = StraightLine();
  for (const Case& c : cases) {
    float t = c.t;
    Vector3 point = line.MoveAlongSpline(t, c.distance);
    EXPECT_NEAR(point.x, c.expectedX, 1e-4f) << c.t << " by " << c.distance;
    EXPECT_EQ(point, line.GetPoint(t));
    EXPECT_NEAR(t, c.expectedX / 6.0f, 1e-5f);
  }

  // Reaching an end gives exactly the end point and parameter, as callers compare with them.
  float t = 0.9f;
  EXPECT_EQ(line.MoveAlongSpline(t, 5.0f), Vector3(6, 0));
  EXPECT_EQ(t, 1.0f);
  t = 0.1f;
  EXPECT_EQ(line.MoveAlongSpline(t, -5.0f), Vector3(0, 0));
  EXPECT_EQ(t, 0.0f);
}

TEST(BezierSpline, DistancesAreAlongTheCurveNotTheParameter) {
  // Control points bunched at the ends make the parameter run unevenly along the line.
  BezierSpline uneven(Vector3(0, 0));
  uneven.AddSegment(Vector3(5.5f, 0), Vector3(5.8f, 0), Vector3(6, 0));
  for (float distance : {0.5f, 1.5f, 3.0f, 5.9f}) {
    float t = 0.0f;
    EXPECT_NEAR(uneven.MoveAlongSpline(t, distance).x, distance, 1e-4f);
  }

  // On a bend, many small moves add up to one long one, and moving back returns.
  BezierSpline bend = Bend();
  float once = 0.1f;
  Vector3 far = bend.MoveAlongSpline(once, 4.0f);
  float inSteps = 0.1f;
  Vector3 stepped;
  for (int i = 0; i < 40; ++i) stepped = bend.MoveAlongSpline(inSteps, 0.1f);
  EXPECT_NEAR(Vector3::Distance(far, stepped), 0.0f, 1e-3f);
  EXPECT_NEAR(bend.MoveAlongSpline(once, -4.0f).y, bend.GetPoint(0.1f).y, 1e-3f);
  EXPECT_NEAR(once, 0.1f, 1e-4f);
}

TEST(BezierSpline, AFallingObjectReachesTheEndExactly) {
  // The way a frame loop uses it: small moves until the point equals the end point.
  BezierSpline bend = Bend();
  float t = 0.0f;
  int frames = 0;
  while (bend.MoveAlongSpline(t, 0.05f) != bend.GetPoint(1.0f) && frames < 100000) ++frames;
  EXPECT_LT(frames, 100000);
  EXPECT_EQ(t, 1.0f);
}

TEST(BezierSpline, FindsTheNearestPoint) {
  BezierSpline line = StraightLine();
  struct Case {
    Vector3 position;
    float expectedT;
  } cases[] = {
      {Vector3(2.5f, 3.0f), 2.5f / 6.0f},
      {Vector3(4.2f, -1.0f), 0.7f},
      {Vector3(10.0f, 1.0f), 1.0f},  // beyond the end
      {Vector3(-3.0f, 0.0f), 0.0f},  // before the start
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(line.FindNearestPoint(c.position, 100), c.expectedT, 1e-5f) << c.position.x;
  }
  EXPECT_EQ(line.FindNearestPoint(Vector3(10.0f, 1.0f), 100), 1.0f);

  // On a bend, a point on the curve is its own nearest point, even with coarse sampling.
  BezierSpline bend = Bend();
  for (int accuracy : {3, 100}) {
    for (float t : {0.05f, 0.3f, 0.5f, 0.77f, 0.95f}) {
      EXPECT_NEAR(bend.FindNearestPoint(bend.GetPoint(t), accuracy), t, 1e-4f)
          << t << " at accuracy " << accuracy;
    }
  }
}

}  // namespace
}  // namespace engine
