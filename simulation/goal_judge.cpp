/*
 * Measures the ice sheet against one level goal and adds up how long the goal has held. Follow
 * turns the blocks into a Reading, Observe counts the step's seconds when Holds accepts that
 * reading, and HeldSeconds reports the sum. The sum never goes down, so separate spells inside the
 * band add up.
 */
#include "simulation/goal_judge.h"

#include <algorithm>

#include "simulation/sheet_measures.h"

namespace glacium {

namespace {

// The east wall of the last block of the first unbroken run of floating ice: pieces that have
// broken off and drift further out are no longer the shelf.
std::optional<float> ShelfFrontX(const std::vector<IceBlock>& iceBlocks) {
  std::optional<float> front;
  for (const IceBlock& block : iceBlocks) {
    // Blocks before the first floating one are skipped while `front` is unset; after it, a
    // grounded, empty or berg block ends the walk.
    if (block.Floating() && !block.isBerg)
      front = block.eastWall;
    else if (front)
      break;
  }
  return front;
}

// Both ends are inclusive, and a missing bound leaves that side open.
bool InBand(float value, const LevelGoal& goal) {
  return (!goal.min || value >= *goal.min) && (!goal.max || value <= *goal.max);
}

}  // namespace

GoalJudge::Reading GoalJudge::Read(const std::vector<IceBlock>& iceBlocks,
                                   const HeightLookup& bedrock,
                                   float volumeAboveFloatationAtStart) {
  Reading reading;
  reading.groundingLineX = SheetMeasures::GroundingLineX(iceBlocks);
  reading.shelfFrontX = ShelfFrontX(iceBlocks);
  reading.iceVolume = SheetMeasures::IceVolume(iceBlocks);
  reading.seaLevelChange = SheetMeasures::SeaLevelChange(
      volumeAboveFloatationAtStart, SheetMeasures::VolumeAboveFloatation(iceBlocks, bedrock));
  reading.iceOnLand = reading.iceVolume > 0.0f && !reading.groundingLineX && !reading.shelfFrontX;
  return reading;
}

bool GoalJudge::Holds(const Reading& reading) const {
  switch (goal_.kind) {
    case LevelGoal::Kind::GROUNDING_LINE:
      return reading.groundingLineX && InBand(*reading.groundingLineX, goal_);
    case LevelGoal::Kind::SHELF_FRONT:
      return reading.shelfFrontX && InBand(*reading.shelfFrontX, goal_);
    case LevelGoal::Kind::ICE_VOLUME:
      return InBand(reading.iceVolume, goal_);
    case LevelGoal::Kind::SEA_LEVEL:
      return InBand(reading.seaLevelChange, goal_);
    case LevelGoal::Kind::ICE_ON_LAND:
      return reading.iceOnLand;
  }
  return false;
}

void GoalJudge::Observe(const Reading& reading, float seconds) {
  if (seconds > 0.0f && Holds(reading)) held_ += seconds;
}

void GoalJudge::Follow(const std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock,
                       float seconds) {
  // Only the first call sets the baseline, so its sea-level change compares the sheet with itself.
  // A first call with 0 seconds fixes the start without counting time.
  if (!volumeAboveFloatationAtStart_)
    volumeAboveFloatationAtStart_ = SheetMeasures::VolumeAboveFloatation(iceBlocks, bedrock);
  Observe(Read(iceBlocks, bedrock, *volumeAboveFloatationAtStart_), seconds);
}

float GoalJudge::HeldSeconds() const {
  // Whole steps are added, so the sum can overshoot: 5.2 held for a goal of 5 gives 5.
  return std::min(held_, goal_.seconds);
}

}  // namespace glacium
