#pragma once

namespace glacium {

/// The countdown of a running level.
class GameTimer {
 public:
  /// A countdown of `gameLength` seconds.
  explicit GameTimer(float gameLength) : currentTime(gameLength) {}

  /// Seconds remaining; never negative once ticked.
  float CurrentTime() const { return currentTime; }
  /// Ticks by this frame's game time; see `IsTimeOver(float)`.
  bool IsTimeOver();
  /// Ticks by `deltaTime`: true when that uses up the remaining time, which then stays at 0.
  bool IsTimeOver(float deltaTime);

 private:
  float currentTime;
};

}  // namespace glacium
