/*
 * Sets a score on a ScoreSystem and compares what it answers afterwards. Two tables pair
 * thresholds with a score and read back how many are reached and how far the next one is; two more
 * tests push the score past its lower and upper ends. Each table row builds a fresh ScoreSystem,
 * so no score carries over between rows.
 */
#include "play/score_system.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace glacium {
namespace {

struct StarsCase {
  std::vector<std::int32_t> thresholds;
  std::int32_t score;
  int stars;
};

TEST(ScoreSystemTest, ThresholdsMetCountsReachedThresholdsInAnyGivenOrder) {
  // A score equal to a threshold reaches it, and a repeated threshold counts once per entry: 10
  // against {10, 10, 30} gives 2.
  const StarsCase cases[] = {
      {{10, 20, 30}, 0, 0},   {{10, 20, 30}, 9, 0},
      {{10, 20, 30}, 10, 1},  {{10, 20, 30}, 29, 2},
      {{10, 20, 30}, 30, 3},  {{10, 20, 30}, 100, 3},
      {{30, 10, 20}, 9, 0},   {{30, 10, 20}, 10, 1},
      {{30, 10, 20}, 29, 2},  {{30, 10, 20}, 30, 3},
      {{30, 10, 20}, 100, 3}, {{10, 10, 30}, 10, 2},
      {{10, 10, 30}, 9, 0},   {{}, 0, 0},
      {{}, 1000, 0},
  };
  for (const StarsCase& c : cases) {
    ScoreSystem score(c.thresholds);
    score.SetCurrentScore(c.score);
    EXPECT_EQ(score.ThresholdsMet(), c.stars)
        << "score " << c.score << " against " << testing::PrintToString(c.thresholds);
  }
}

TEST(ScoreSystemTest, PointsToTheNextStarCountFromTheScoreToTheFirstThresholdNotYetReached) {
  struct Case {
    std::vector<std::int32_t> thresholds;
    std::int32_t score;
    std::optional<std::int32_t> missing;
  };
  // The next threshold is the smallest one above the score: 25 against {30, 10, 20} lacks 5. With
  // none left the answer is nullopt, not 0.
  const Case cases[] = {
      {{10, 20, 30}, 0, 10},  {{10, 20, 30}, 9, 1},
      {{10, 20, 30}, 10, 10}, {{30, 10, 20}, 25, 5},
      {{10, 10, 30}, 10, 20}, {{10, 20, 30}, 30, std::nullopt},
      {{}, 0, std::nullopt},  {{10, 20, 30}, 500, std::nullopt},
  };
  for (const Case& c : cases) {
    ScoreSystem score(c.thresholds);
    score.SetCurrentScore(c.score);
    EXPECT_EQ(score.PointsToNextThreshold(), c.missing)
        << "score " << c.score << " against " << testing::PrintToString(c.thresholds);
  }
}

TEST(ScoreSystemTest, ScoreNeverGoesNegative) {
  ScoreSystem score({10, 20, 30});
  EXPECT_EQ(score.CurrentScore(), 0);
  score.SetCurrentScore(-4);
  EXPECT_EQ(score.CurrentScore(), 0);
  score.SetNewScore(-1);
  EXPECT_EQ(score.CurrentScore(), 0);
  score.SetNewScore(3);
  // The clamped value is what stays: 3 - 5 becomes 0, so +7 and -2 end at 5. A kept -2 would end
  // at 3.
  score.AddToCurrentScore(-5);
  EXPECT_EQ(score.CurrentScore(), 0);
  score.AddToCurrentScore(7);
  score.AddToCurrentScore(-2);
  EXPECT_EQ(score.CurrentScore(), 5);
  score.ResetScore();
  EXPECT_EQ(score.CurrentScore(), 0);
}

TEST(ScoreSystemTest, AHugeAdditionSaturatesInsteadOfWrapping) {
  constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
  ScoreSystem score({10, 20, 30});
  score.SetCurrentScore(MAX - 1);
  score.AddToCurrentScore(5);
  EXPECT_EQ(score.CurrentScore(), MAX);
  EXPECT_EQ(score.ThresholdsMet(), 3);
}

}  // namespace
}  // namespace glacium
