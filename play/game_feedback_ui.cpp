#include "play/game_feedback_ui.h"

#include <fmt/format.h>

#include "engine/core/destroy.h"
#include "play/game_manager.h"

namespace glacium {

engine::Ref<GameFeedbackUI> GameFeedbackUI::instance;

GameFeedbackUI* GameFeedbackUI::Instance() {
  return instance.Get();
}

void GameFeedbackUI::Awake() {
  if (instance && instance.Get() != this)
    engine::Destroy(this);
  else
    instance = this;
}

void GameFeedbackUI::Update() {
  GameManager* manager = GameManager::Instance();
  if (!manager || !ScoreLabel) return;
  ScoreLabel->SetText(fmt::format("Score: {:02}", manager->ScoreSystem().CurrentScore()));
}

void GameFeedbackUI::SetGameOver(int numOfStars, std::int32_t points,
                                 std::int32_t collectablePoints, std::int32_t fishPoints) {
  if (gameOverTextPoints)
    gameOverTextPoints->SetText(
        fmt::format("= {0} points\n= {1} points", collectablePoints, fishPoints));
  if (gameOverTextTotalPoints)
    gameOverTextTotalPoints->SetText(fmt::format("makes {0} total points", points));
  if (gameOverTextRewards)
    gameOverTextRewards->SetText(fmt::format("= {0}\n= {1}", numOfStars, points));
  if (!gameOverGroup) return;
  gameOverGroup->SetAlpha(1.0f);
  gameOverGroup->SetInteractable(true);
  gameOverGroup->SetBlocksRaycasts(true);
}

}  // namespace glacium
