/*
 * Holds a score between 0 and the 32-bit maximum and places it among sorted thresholds by binary
 * search.
 */
#include "play/score_system.h"

#include <algorithm>
#include <limits>

namespace glacium {

ScoreSystem::ScoreSystem(std::vector<std::int32_t> scoreThresholds)
    : thresholds(std::move(scoreThresholds)) {
  // Both upper_bound searches rely on ascending order.
  std::sort(thresholds.begin(), thresholds.end());
}

void ScoreSystem::SetCurrentScore(std::int32_t value) {
  currentScore = std::max<std::int32_t>(0, value);
}

int ScoreSystem::ThresholdsMet() const {
  // With thresholds 10, 20, 20 and score 20 this gives 3, as duplicates count separately.
  return int(std::upper_bound(thresholds.begin(), thresholds.end(), currentScore) -
             thresholds.begin());
}

std::optional<std::int32_t> ScoreSystem::PointsToNextThreshold() const {
  auto next = std::upper_bound(thresholds.begin(), thresholds.end(), currentScore);
  if (next == thresholds.end()) return std::nullopt;
  // At least 1, because upper_bound finds a strictly greater threshold.
  return *next - currentScore;
}

void ScoreSystem::AddToCurrentScore(std::int32_t scoreAddition) {
  // Summed wide so a huge addition saturates instead of wrapping round to a negative score.
  std::int64_t sum = std::int64_t(currentScore) + scoreAddition;
  currentScore =
      std::int32_t(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace glacium
