#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glacium {

/// The short spoken responses waiting to be said, so that a burst of events never piles up into
/// a long queue: alerts are spoken at least `MIN_GAP` seconds apart, and one of a kind no sooner
/// than its `repeatGap` after the last of that kind; a newer alert of a kind replaces an older
/// one of that kind still unspoken; the most important waiting one goes first (the oldest of
/// equals); and one that has waited longer than `MAX_WAIT` is dropped, since it no longer tells
/// what the scene shows.
class AlertQueue {
 public:
  /// Seconds of game time from one spoken alert to the next.
  static constexpr float MIN_GAP = 3.0f;
  /// Seconds an alert may wait before it is dropped unspoken.
  static constexpr float MAX_WAIT = 8.0f;

  /// What happened, one kind per event the scene announces.
  enum class Kind { CALVING, GROUNDING_LINE, CAUGHT, STAR, TIME };

  struct Alert {
    Kind kind = Kind::CALVING;
    /// Higher goes first.
    int priority = 0;
    /// Game time at which it was raised.
    float time = 0.0f;
    /// Seconds from the last spoken alert of its kind before it may be spoken.
    float repeatGap = 0.0f;
    std::string text;
  };

  /// Queues `alert`, replacing the unspoken one of its kind.
  void Push(Alert alert);
  /// The alert to speak at `time`, taken out of the queue; none while the gap since the last
  /// one lasts or nothing waiting is due.
  std::optional<Alert> Next(float time);
  /// Whether an alert of `kind` waits unspoken.
  bool Waiting(Kind kind) const;
  /// Forgets what waits and when the last alert was spoken.
  void Clear();

 private:
  bool Due(const Alert& alert, float time) const;

  std::vector<Alert> waiting_;
  std::optional<float> lastSpoken_;
  // When each kind was last spoken.
  std::map<Kind, float> lastOfKind_;
};

}  // namespace glacium
