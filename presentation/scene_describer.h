#pragma once

#include <deque>
#include <optional>
#include <string>

#include "presentation/alert_queue.h"
#include "presentation/scene_facts.h"

namespace glacium {

/// Puts the level screen into words in the run's language, for a child who cannot see it well or
/// cannot read yet: a short summary of the scene at any moment, and short alerts on what happens
/// (a berg breaks off, the grounding line passes a mark, a rider is caught, a star is earned,
/// the time is nearly up), spoken through an `AlertQueue` so that they never pile up. It knows no
/// engine object; whoever shows the scene hands it `SceneFacts` once a frame.
class SceneDescriber {
 public:
  /// The grounding line's movement is judged over this many seconds of game time.
  static constexpr float MOTION_WINDOW = 5.0f;
  /// World units the grounding line must move within the window to count as moving.
  static constexpr float MOTION_THRESHOLD = 2.0f;
  /// The grounding line's marks stand this many world units apart, from the divide; in the
  /// levels the line moves by some tens of units.
  static constexpr float MARK_SPACING = 25.0f;
  /// A mark counts as passed once the line is this far beyond it, so a line wavering about a
  /// mark by a block or two is not announced again and again.
  static constexpr float MARK_MARGIN = MARK_SPACING / 4.0f;
  /// A shelf, up to its calving front as the screen draws it, at least this share of the
  /// grounded ice's length is called long.
  static constexpr float LONG_SHELF_SHARE = 0.5f;
  /// Floating ice shorter than this, in world units, is no shelf but the sheet's edge.
  static constexpr float MIN_SHELF = 1.0f;
  /// From this many bergs on, the summary and the calving alert say there are many.
  static constexpr int MANY_BERGS = 10;
  /// Seconds left at which the time is nearly up.
  static constexpr float TIME_NEARLY_UP = 10.0f;

  /// Where the grounding line is heading.
  enum class Motion { UNKNOWN, STEADY, BACK, FORWARD };

  /// A few sentences on the scene, as of the facts last observed for the line's movement.
  std::string Summary(const SceneFacts& facts) const;
  /// Takes in one moment of the scene, in rising time, and queues the alerts its changes call for.
  void Observe(const SceneFacts& facts);
  /// The alert to speak at `time`, if one is due.
  std::optional<std::string> NextAlert(float time);
  /// The grounding line's movement over the last `MOTION_WINDOW` seconds observed.
  Motion GroundingLineMotion() const;
  /// Forgets everything observed, as at a level's start.
  void Reset();

 private:
  struct Sample {
    float time;
    float x;
  };

  void ObserveGroundingLine(const SceneFacts& facts);
  void ObserveBergs(const SceneFacts& facts);
  void ObserveCounts(const SceneFacts& facts);
  void Raise(AlertQueue::Kind kind, float time, std::string text);

  std::optional<SceneFacts> last_;
  std::deque<Sample> lineSamples_;
  // The mark the grounding line was last found beyond; none before the line is first seen.
  std::optional<int> mark_;
  int lastBergs_ = 0;
  // Bergs broken off while the calving alert waits, so one alert can count them all.
  int unspokenCalvings_ = 0;
  AlertQueue alerts_;
};

}  // namespace glacium
