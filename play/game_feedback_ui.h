#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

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

  /// The live one, or null.
  static GameFeedbackUI* Instance();

  /// Fills the game-over texts and reveals the panel.
  void SetGameOver(int numOfStars, std::int32_t points, std::int32_t collectablePoints,
                   std::int32_t fishPoints);

  void Awake() override;
  /// Shows "Score: " and the game manager's score with at least two digits.
  void Update() override;

 private:
  static engine::Ref<GameFeedbackUI> instance;
};

}  // namespace glacium
