#include "engine/platform/bezier_spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Steps per segment when measuring length along the curve; a step is short enough to be almost
// straight, and the last one is solved exactly as a straight distance.
constexpr int LENGTH_STEPS = 64;

float SquaredDistance(Vector3 a, Vector3 b) {
  Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

Vector3 Cubic(const Vector3* p, float u) {
  float v = 1.0f - u;
  return p[0] * (v * v * v) + p[1] * (3.0f * v * v * u) + p[2] * (3.0f * v * u * u) +
         p[3] * (u * u * u);
}
}  // namespace

BezierSpline::BezierSpline(Vector3 start) : points_{start} {}

void BezierSpline::AddSegment(Vector3 control1, Vector3 control2, Vector3 end) {
  points_.insert(points_.end(), {control1, control2, end});
}

Vector3 BezierSpline::GetPoint(float t) const {
  if (!(t > 0.0f) || segmentCount() == 0) return points_.front();
  if (t >= 1.0f) return points_.back();
  float u = 0.0f;
  const Vector3* segment = Segment(t, u);
  return Cubic(segment, u);
}

const Vector3* BezierSpline::Segment(float t, float& u) const {
  float scaled = std::clamp(t, 0.0f, 1.0f) * float(segmentCount());
  int segment = std::min(int(scaled), segmentCount() - 1);
  u = scaled - float(segment);
  return &points_[std::size_t(segment) * 3];
}

Vector3 BezierSpline::Velocity(float t) const {
  if (segmentCount() == 0) return {};
  float u = 0.0f;
  const Vector3* p = Segment(t, u);
  float v = 1.0f - u;
  return ((p[1] - p[0]) * (v * v) + (p[2] - p[1]) * (2.0f * v * u) + (p[3] - p[2]) * (u * u)) *
         (3.0f * float(segmentCount()));
}

float BezierSpline::FindNearestPoint(Vector3 position, int accuracy) const {
  int samples = std::max(1, accuracy) * std::max(1, segmentCount());
  float step = 1.0f / float(samples);
  float best = 0.0f;
  float bestDistance = SquaredDistance(GetPoint(0.0f), position);
  for (int i = 1; i <= samples; ++i) {
    float t = float(i) / float(samples);
    float distance = SquaredDistance(GetPoint(t), position);
    if (distance < bestDistance) {
      best = t;
      bestDistance = distance;
    }
  }
  // Squared distances are too flat near the minimum to compare in float, so the refinement looks
  // for where the curve turns from approaching to leaving: (point - position) . velocity = 0.
  auto leaving = [&](float t) {
    Vector3 offset = GetPoint(t) - position;
    Vector3 velocity = Velocity(t);
    return offset.x * velocity.x + offset.y * velocity.y + offset.z * velocity.z > 0.0f;
  };
  float approaching = std::max(0.0f, best - step);
  float past = std::min(1.0f, best + step);
  // No turn between the neighbours: the sample itself, usually an end, is the nearest.
  if (leaving(approaching) || !leaving(past)) return best;
  for (int i = 0; i < 32; ++i) {
    float middle = 0.5f * (approaching + past);
    (leaving(middle) ? past : approaching) = middle;
  }
  return 0.5f * (approaching + past);
}

Vector3 BezierSpline::MoveAlongSpline(float& t, float distance) const {
  t = std::clamp(std::isnan(t) ? 0.0f : t, 0.0f, 1.0f);
  if (segmentCount() == 0) return GetPoint(t);
  float direction = distance < 0.0f ? -1.0f : 1.0f;
  float left = std::fabs(distance);
  float step = direction / float(LENGTH_STEPS * segmentCount());
  Vector3 from = GetPoint(t);
  while (left > 0.0f) {
    float next = std::clamp(t + step, 0.0f, 1.0f);
    if (next == t) break;  // at an end
    Vector3 to = GetPoint(next);
    float length = Vector3::Distance(from, to);
    if (length > left) {
      // Within one short step the curve is nearly straight: find where the straight distance
      // from the step's start reaches what is left.
      float near = t;
      float far = next;
      for (int i = 0; i < 32; ++i) {
        float middle = 0.5f * (near + far);
        bool tooFar = Vector3::Distance(from, GetPoint(middle)) > left;
        (tooFar ? far : near) = middle;
      }
      t = 0.5f * (near + far);
      return GetPoint(t);
    }
    left -= length;
    t = next;
    from = to;
  }
  return GetPoint(t);
}

}  // namespace engine
