#pragma once

#include <optional>
#include <vector>

#include "simulation/height_lookup.h"
#include "simulation/ice_block.h"
#include "simulation/level_goal.h"

namespace glacium {

/// Follows one level's goal from the model's own figures while the level runs and says whether
/// it is met. It only reads the sheet it is handed, so a test can feed it any run.
class GoalJudge {
 public:
  /// The figures a goal can be about, read from the sheet at one moment.
  struct Reading {
    std::optional<float> groundingLineX;
    /// The seaward end of the shelf: the first unbroken run of floating ice. None while no
    /// floating ice is left.
    std::optional<float> shelfFrontX;
    float iceVolume = 0.0f;
    float seaLevelChange = 0.0f;
    /// There is ice, none of it floats and it has no grounding line.
    bool iceOnLand = false;
  };

  explicit GoalJudge(LevelGoal goal) : goal_(std::move(goal)) {}

  /// The sheet's figures; the sea-level change counts from `volumeAboveFloatationAtStart`.
  static Reading Read(const std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock,
                      float volumeAboveFloatationAtStart);
  /// Whether the reading lies in the goal's band; a figure the sheet lacks lies in no band.
  bool Holds(const Reading& reading) const;
  /// Counts `seconds` towards the goal when the reading holds it.
  void Observe(const Reading& reading, float seconds);
  /// Reads the sheet and observes it; the first call takes the sheet as the level's start for
  /// the sea-level change.
  void Follow(const std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock, float seconds);

  const LevelGoal& Goal() const { return goal_; }
  /// Seconds counted so far, at most the goal's seconds.
  float HeldSeconds() const;
  /// Whether the band has been held for the goal's seconds; once met, it stays met.
  bool Met() const { return held_ >= goal_.seconds; }

 private:
  LevelGoal goal_;
  float held_ = 0.0f;
  std::optional<float> volumeAboveFloatationAtStart_;
};

}  // namespace glacium
