#pragma once

namespace engine {

class Engine;

/// The frame's clock. Only the engine's frame loop sets it; everyone else reads it.
class Time {
 public:
  /// Game time of this frame in seconds (scaled); inside `FixedUpdate` the fixed step.
  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : float(deltaTime_); }
  /// Real time of this frame in seconds (not scaled).
  static float unscaledDeltaTime() { return float(unscaledDeltaTime_); }
  /// Length of one fixed step in seconds (0.02).
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  /// Game time since start-up (scaled); inside `FixedUpdate` the time of that step.
  static float time() { return float(inFixedStep_ ? fixedTime_ : time_); }
  /// Game time at the current or last fixed step.
  static float fixedTime() { return float(fixedTime_); }
  /// Real time since start-up (virtual in headless runs).
  static float realtimeSinceStartup() { return float(realtime_); }
  /// Factor from real to game time; 0 pauses game time and fixed steps.
  static float timeScale() { return timeScale_; }
  /// Sets the factor from real to game time; negative values count as 0.
  static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  /// Frames begun since start-up.
  static long long frameCount() { return frameCount_; }
  /// True while the engine runs fixed steps.
  static bool inFixedTimeStep() { return inFixedStep_; }

  static double timeAsDouble() { return time_; }
  static double realtimeAsDouble() { return realtime_; }

 private:
  friend class Engine;
  static void Reset();

  static inline double deltaTime_ = 0.0;
  static inline double unscaledDeltaTime_ = 0.0;
  static inline float fixedDeltaTime_ = 0.02f;
  static inline double time_ = 0.0;
  static inline double fixedTime_ = 0.0;
  static inline double realtime_ = 0.0;
  static inline float timeScale_ = 1.0f;
  static inline long long frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

}  // namespace engine
