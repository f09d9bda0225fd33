/*
 * Writes the running score every frame and fills the result card piece by piece when the game
 * manager ends a level. `SetGameOver` fills in points and stars and makes the card visible, and
 * the other `Show` methods each add their own line. `ShowWhatOpened` also chooses the level that
 * `PlayNextLevel` later starts. Labels and pictures may be unassigned; their part of the card is
 * then skipped.
 */
#include "play/game_feedback_ui.h"

#include <fmt/format.h>

#include "engine/core/destroy.h"
#include "engine/ui/button.h"
#include "locale/locale.h"
#include "play/active_lesson.h"
#include "play/game_manager.h"
#include "progress/prefs_manager.h"
#include "records/results_recorder.h"

namespace glacium {

engine::Ref<GameFeedbackUI> GameFeedbackUI::instance;

GameFeedbackUI* GameFeedbackUI::Instance() {
  return instance.Get();
}

void GameFeedbackUI::Awake() {
  // The newcomer gives up only this component, and `instance` keeps pointing to the live one.
  if (instance && instance.Get() != this)
    engine::Destroy(this);
  else
    instance = this;
}

void GameFeedbackUI::Update() {
  GameManager* manager = GameManager::Instance();
  if (!manager || !ScoreLabel) return;
  ScoreLabel->SetText(Locale::Format("hud.score", manager->ScoreSystem().CurrentScore()));
}

void GameFeedbackUI::MarkDefault(engine::GameObject* button, bool isDefault) {
  // A missing object, or one without a button component, is passed over.
  engine::Button* pressable = button ? button->GetComponent<engine::Button>() : nullptr;
  if (pressable) pressable->SetDefaultAction(isDefault);
}

void GameFeedbackUI::ShowRecap(const std::vector<std::string>& lines) {
  // An empty list joins to an empty text, which clears the label.
  if (gameOverTextRecap) gameOverTextRecap->SetText(fmt::format("{}", fmt::join(lines, "\n")));
}

void GameFeedbackUI::ShowNextStar(std::optional<std::int32_t> pointsMissing) {
  if (!gameOverTextNextStar) return;
  // No value means there is no further star to earn. A single missing point has a sentence of its
  // own, without a number.
  if (!pointsMissing)
    gameOverTextNextStar->SetText(Locale::Text("result.allStars"));
  else if (*pointsMissing == 1)
    gameOverTextNextStar->SetText(Locale::Text("result.nextStarOne"));
  else
    gameOverTextNextStar->SetText(Locale::Format("result.nextStar", *pointsMissing));
}

void GameFeedbackUI::ShowWhatOpened(int levelID, std::int32_t starsBefore,
                                    std::int32_t starsAfter) {
  const bool teacherMode = PrefsManager::TeacherMode();
  // A lesson goes on in its own order, whatever the stars; after its last level, the map.
  const bool inLesson = ActiveLesson::Current() != nullptr;
  if (inLesson) {
    std::optional<int> next = ActiveLesson::NextAfter(levelID);
    // A lesson may name a level that `levelSequence` does not hold; the card then offers the map,
    // as after the lesson's last level.
    nextLevel = next ? levelSequence.Find(*next) : std::nullopt;
  } else {
    // Takes the total after this result, so that a level opened by it can already be the next one.
    nextLevel = levelSequence.NextOpen(levelID, starsAfter, teacherMode);
  }
  if (nextLevelButton) nextLevelButton->SetActive(nextLevel.has_value());
  // Enter goes on to the next level when there is one, else to the map.
  MarkDefault(nextLevelButton.Get(), nextLevel.has_value());
  // Given the opposite value of the Next button's mark, so the two are never both the default.
  MarkDefault(mapButton.Get(), !nextLevel.has_value());
  if (!gameOverTextOpened) return;
  std::vector<std::string> lines;
  // Within a lesson the map opens only the lesson's levels, so no other level is news.
  if (!teacherMode && !inLesson)
    for (const Level& opened : levelSequence.OpenedBy(starsBefore, starsAfter))
      lines.push_back(Locale::Format("result.newLevel", Locale::Text(opened.name)));
  // Set even when nothing opened, so no lines from before stay on the label.
  gameOverTextOpened->SetText(fmt::format("{}", fmt::join(lines, "\n")));
}

void GameFeedbackUI::PlayNextLevel() {
  if (!nextLevel) return;
  if (GameManager* manager = GameManager::Instance()) manager->LoadScene(*nextLevel);
}

void GameFeedbackUI::SetGameOver(int numOfStars, std::int32_t points,
                                 std::int32_t collectablePoints, std::int32_t fishPoints) {
  if (gameOverTextPoints)
    gameOverTextPoints->SetText(Locale::Format("result.points", collectablePoints, fishPoints));
  if (gameOverTextTotalPoints)
    gameOverTextTotalPoints->SetText(Locale::Format("result.total", points));
  if (gameOverTextRewards) gameOverTextRewards->SetText(Locale::Format("result.stars", numOfStars));
  // With 2 stars, the pictures at index 0 and 1 show and the one at 2 is hidden.
  for (int i = 0; i < int(earnedStars.size()); ++i)
    if (earnedStars[std::size_t(i)]) earnedStars[std::size_t(i)]->SetActive(i < numOfStars);
  // This can blank the best score, so `ShowBest` has to be called before `SetGameOver`, not after
  // it.
  ShowWhetherSaved();
  GameManager* manager = GameManager::Instance();
  // Without a manager the card shows the Antarctic coin.
  const bool greenland = manager && manager->isOnGreenlandSystem;
  if (antarcticCoinIcon) antarcticCoinIcon->SetActive(!greenland);
  if (greenlandCoinIcon) greenlandCoinIcon->SetActive(greenland);
  // The texts above are filled in even when there is no group to reveal. The reveal comes last,
  // when they are in place.
  if (!gameOverGroup) return;
  gameOverGroup->SetAlpha(1.0f);
  gameOverGroup->SetInteractable(true);
  gameOverGroup->SetBlocksRaycasts(true);
}

void GameFeedbackUI::ShowWhetherSaved() {
  // Asked once for both uses below, so the warning and the blanked best score always go together.
  const bool unsaved = PrefsManager::SaveFailed();
  // One line: a lost save matters more than results that are only late.
  if (gameOverTextNotSaved)
    gameOverTextNotSaved->SetText(
        unsaved ? Locale::Format("result.notSaved", PrefsManager::Store().file().string())
        : ResultsRecorder::Waiting() ? Locale::Text("records.waiting")
                                     : "");
  // A best that is not on the disk is no record.
  if (unsaved && gameOverTextBest) gameOverTextBest->SetText("");
}

void GameFeedbackUI::ShowGoal(const GoalJudge* goal) {
  if (!gameOverTextGoal) return;
  // A level without a goal must clear the line rather than leave it as it was.
  if (!goal) {
    gameOverTextGoal->SetText("");
    return;
  }
  const std::string& sentence = Locale::Text(goal->Goal().text);
  gameOverTextGoal->SetText(goal->Met() ? Locale::Format("result.goalMet", sentence)
                                        : Locale::Format("result.goalNotMet", sentence));
}

void GameFeedbackUI::ShowBest(std::int32_t best) {
  if (gameOverTextBest) gameOverTextBest->SetText(Locale::Format("result.best", best));
}

}  // namespace glacium
