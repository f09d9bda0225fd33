#pragma once

#include <cstdint>
#include <random>

#include "engine/core/subsystem.h"
#include "engine/core/vector2.h"

namespace engine {

class Window;

/// Random input for soak runs: every frame, with a seeded generator, it may press the centre of
/// a random button on the screen, tap, drag or hold with the mouse or a finger anywhere, or press
/// a key; every `SECONDS_PER_SCENE` of real time (virtual in headless runs) it loads the next
/// scene of the build order, so a run visits every scene whatever the presses do, a pause that
/// stops game time included. The same seed gives the same run.
class MonkeyEventSource : public Subsystem {
 public:
  static constexpr double SECONDS_PER_SCENE = 6.0;

  MonkeyEventSource(Window& window, std::uint32_t seed);
  void PollInput() override;

 private:
  void StartGesture();
  void PressButton();
  Vector2 RandomPoint();

  Window& window_;
  std::mt19937 random_;
  /// Frames left of the gesture in progress, and what it holds down.
  int gestureFrames_ = 0;
  bool mouseHeld_ = false;
  bool touchHeld_ = false;
  Vector2 from_;
  Vector2 to_;
  int gestureLength_ = 0;
  int nextScene_ = 0;
  double nextSceneTime_ = SECONDS_PER_SCENE;
};

}  // namespace engine
