#include "presentation/goal_mark.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace glacium {
namespace {

LevelGoal Band(LevelGoal::Kind kind, std::optional<float> min, std::optional<float> max) {
  LevelGoal goal;
  goal.kind = kind;
  goal.min = min;
  goal.max = max;
  goal.seconds = 10.0f;
  return goal;
}

// Flags stand only where a goal names a place on the flow line, one at each end of its band.
TEST(GoalMark, FlagsTheEndsOfABandOfPlacesOnly) {
  using K = LevelGoal::Kind;
  struct Case {
    std::optional<LevelGoal> goal;
    std::vector<float> places;
  } cases[] = {
      {std::nullopt, {}},
      {Band(K::SHELF_FRONT, 40.0f, 65.0f), {40.0f, 65.0f}},
      {Band(K::GROUNDING_LINE, std::nullopt, 12.0f), {12.0f}},
      {Band(K::SEA_LEVEL, 0.003f, 0.008f), {}},
      {Band(K::ICE_VOLUME, 100.0f, std::nullopt), {}},
      {Band(K::ICE_ON_LAND, std::nullopt, std::nullopt), {}},
  };
  GoalMark mark;
  for (const Case& c : cases) {
    // The last goal shown replaces the one before.
    mark.Show(Band(K::SHELF_FRONT, 1.0f, 2.0f));
    mark.Show(c.goal);
    EXPECT_EQ(mark.Places(), c.places);
  }
}

}  // namespace
}  // namespace glacium
