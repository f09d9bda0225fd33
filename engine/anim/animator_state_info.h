#pragma once

#include <string>

namespace engine {

/// What a layer of an animator is playing.
struct AnimatorStateInfo {
  /// The state's own name, for example "Walk".
  std::string name;
  /// The layer and state, for example "Base.Walk".
  std::string fullPath;
  /// Passes through the clip so far: 0.5 halfway through the first, 1.5 halfway through the second.
  float normalizedTime = 0.0f;
  /// Seconds of one pass (1 for a state without a clip).
  float length = 0.0f;
  /// The state's own speed factor.
  float speed = 1.0f;
  /// True when the state's clip loops.
  bool loop = false;

  /// True when `stateName` is the state's name or its full path.
  bool IsName(const std::string& stateName) const {
    return stateName == name || stateName == fullPath;
  }
};

}  // namespace engine
