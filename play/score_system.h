#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace glacium {

/// The running score of one level and the thresholds that turn it into stars.
class ScoreSystem {
 public:
  /// A score of 0 measured against `scoreThresholds`, kept sorted ascending.
  explicit ScoreSystem(std::vector<std::int32_t> scoreThresholds);

  /// The score; never negative.
  std::int32_t CurrentScore() const { return currentScore; }
  /// Sets the score; a negative value stores 0.
  void SetCurrentScore(std::int32_t value);
  /// Stars earned: how many thresholds the score has reached (a threshold equal to it counts).
  int ThresholdsMet() const;
  /// Points still missing for the next star; none once every threshold is met.
  std::optional<std::int32_t> PointsToNextThreshold() const;
  /// The same as `SetCurrentScore`.
  void SetNewScore(std::int32_t newScore) { SetCurrentScore(newScore); }
  /// Adds to the score, which stops at 0 on the way down.
  void AddToCurrentScore(std::int32_t scoreAddition);
  /// Sets the score to 0.
  void ResetScore() { currentScore = 0; }

 private:
  std::int32_t currentScore = 0;
  std::vector<std::int32_t> thresholds;
};

}  // namespace glacium
