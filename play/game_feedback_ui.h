#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "play/level.h"
#include "play/level_sequence.h"
#include "simulation/goal_judge.h"

namespace glacium {

/// The running score label and the game-over panel of a level scene. One is live at a time: a
/// newcomer that meets a live one removes itself.
class GameFeedbackUI : public engine::Component {
 public:
  engine::Ref<engine::Text> ScoreLabel;
  /// Coin and fish points.
  engine::Ref<engine::Text> gameOverTextPoints;
  engine::Ref<engine::Text> gameOverTextTotalPoints;
  /// Stars and points earned.
  engine::Ref<engine::Text> gameOverTextRewards;
  /// The game-over panel, revealed by `SetGameOver` and never hidden again.
  engine::Ref<engine::CanvasGroup> gameOverGroup;
  /// The result card's three earned-star pictures, one shown per star earned; each optional.
  std::array<engine::Ref<engine::GameObject>, 3> earnedStars;
  /// The coin picture of each region beside the coin line; only the level's own shows.
  engine::Ref<engine::GameObject> antarcticCoinIcon;
  engine::Ref<engine::GameObject> greenlandCoinIcon;
  /// The best score stored for the level.
  engine::Ref<engine::Text> gameOverTextBest;
  /// Empty unless the result could not be saved; then it says so and where, in the best
  /// score's place.
  engine::Ref<engine::Text> gameOverTextNotSaved;

  /// What the ice did, one line each.
  engine::Ref<engine::Text> gameOverTextRecap;
  /// Whether the level's science goal was met; empty on a level without a goal.
  engine::Ref<engine::Text> gameOverTextGoal;
  /// The points the next star needs, or that all three are earned.
  engine::Ref<engine::Text> gameOverTextNextStar;
  /// One line for each level the result opened.
  engine::Ref<engine::Text> gameOverTextOpened;
  /// Shown only when there is an open level to go on to; then the card's default action.
  engine::Ref<engine::GameObject> nextLevelButton;
  /// The card's default action when there is no next level.
  engine::Ref<engine::GameObject> mapButton;
  /// The levels in map order, which the card goes on along.
  LevelSequence levelSequence;

  /// The live one, or null.
  static GameFeedbackUI* Instance();

  /// Fills the result card (stars out of three, points by kind, the total, whether it was saved)
  /// and reveals it.
  void SetGameOver(int numOfStars, std::int32_t points, std::int32_t collectablePoints,
                   std::int32_t fishPoints);
  /// Says on the card whether `goal` was met, with its sentence; clears the line for none.
  void ShowGoal(const GoalJudge* goal);
  /// Shows the level's best stored score on the card.
  void ShowBest(std::int32_t best);

  /// Shows the recap of what the ice did.
  void ShowRecap(const std::vector<std::string>& lines);
  /// Shows the points the next star needs; none means all three stars are earned.
  void ShowNextStar(std::optional<std::int32_t> pointsMissing);
  /// Finds the level after `levelID` for the Next button and names the levels that the stars
  /// rising from `starsBefore` to `starsAfter` opened (none in teacher mode, where all are open).
  void ShowWhatOpened(int levelID, std::int32_t starsBefore, std::int32_t starsAfter);
  /// The level the Next button starts, when there is one.
  const std::optional<Level>& NextLevel() const { return nextLevel; }
  /// Starts the next level, when there is one.
  void PlayNextLevel();

  void Awake() override;
  /// Shows "Score: " and the game manager's score with at least two digits; on the result card,
  /// Enter goes on to the next level unless a focused widget takes it.
  void Update() override;

 private:
  void ShowWhetherSaved();
  static void MarkDefault(engine::GameObject* button, bool isDefault);

  std::optional<Level> nextLevel;

  static engine::Ref<GameFeedbackUI> instance;
};

}  // namespace glacium
