#pragma once

namespace engine {

/// One key of a `Curve`: the value at a time and the slopes arriving and leaving.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

}  // namespace engine
