#pragma once

#include <vector>

#include "engine/core/vector3.h"

namespace engine {

/// A chain of cubic Bezier segments in world space. The normalised parameter t runs from 0 at
/// the start to 1 at the end, each segment taking an equal share of it.
class BezierSpline {
 public:
  /// A spline that is only its start point until segments are added.
  explicit BezierSpline(Vector3 start = {});

  /// Appends a segment from the current end through two control points to `end`.
  void AddSegment(Vector3 control1, Vector3 control2, Vector3 end);
  /// Number of cubic segments.
  int segmentCount() const { return int(points_.size() / 3); }
  /// The point at t: exactly the start for t <= 0 (and NaN), exactly the end for t >= 1.
  Vector3 GetPoint(float t) const;
  /// The t of the point nearest to `position`: the best of `accuracy` samples per segment (at
  /// least 1), refined between its neighbours.
  float FindNearestPoint(Vector3 position, int accuracy) const;
  /// Moves t by `distance` world units along the curve (backwards when negative), stopping at
  /// either end, and returns the point there; exactly the end point once t reaches 1.
  Vector3 MoveAlongSpline(float& t, float distance) const;

 private:
  // The control points of the segment holding t, and t's position u in [0, 1] within it.
  const Vector3* Segment(float t, float& u) const;
  // The derivative of the point by t.
  Vector3 Velocity(float t) const;

  std::vector<Vector3> points_;  // start, then three points per segment
};

}  // namespace engine
