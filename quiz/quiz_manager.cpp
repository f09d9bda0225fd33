/*
 * Runs a quiz from a level id to its result. Awake groups the questions and gives the game manager
 * a callback into LoadQuiz; after that AnswerQuestion and NextAnswer take turns until no question
 * is left and ShowResult runs. A question leaves `levelQuestions` as it is shown, so that list
 * holds what is still to ask, while `missedQuestions` collects what the review pages through.
 * Unassigned widgets are skipped.
 */
#include "quiz/quiz_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/analytics.h"
#include "engine/platform/application.h"
#include "locale/locale.h"
#include "play/game_manager.h"
#include "progress/prefs_manager.h"
#include "records/results_recorder.h"

namespace glacium {

namespace {

constexpr const char* MAP_SCENE = "Map";
constexpr const char* TICK = "\u2714";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void QuizManager::Awake() {
  // The callback holds a Ref and tests it at the time of the call, rather than keeping a bare
  // `this`.
  if (GameManager* manager = GameManager::Instance())
    manager->SetQuizStarter([self = engine::Ref<QuizManager>(this)](int levelID) {
      if (self) self->LoadQuiz(levelID);
    });
  else
    engine::Log::Error("QUIZ MANAGER: no game manager to register with; answers are not scored");
  for (const Question& question : allQuestions) questionDict[question.level].push_back(question);
}

void QuizManager::Start() {
  if (!quizLoaded) ShowNoQuestions();
}

void QuizManager::LoadQuiz(int levelID) {
  // Set before the empty check, so Start does not handle a level without questions a second time.
  quizLoaded = true;
  GetAllQuestionsFromLevel(levelID);
  // Taken before the first question is removed, since the progress text is worked out from the
  // full count.
  quizLength = int(levelQuestions.size());
  if (levelQuestions.empty()) {
    engine::Log::Error("QUIZ MANAGER: no question is authored for level {0}", levelID);
    ShowNoQuestions();
    return;
  }
  LoadAndRemoveNextQuestion();
}

void QuizManager::GetAllQuestionsFromLevel(int level) {
  auto found = questionDict.find(level);
  // This is a copy, so removing questions as they are asked leaves `questionDict` whole. An
  // unknown level gives an empty list.
  levelQuestions = found == questionDict.end() ? std::vector<Question>{} : found->second;
  // The sort must be stable to keep authored order within a difficulty: A2, B1, C2, D1 becomes B1,
  // D1, A2, C2.
  std::stable_sort(
      levelQuestions.begin(), levelQuestions.end(),
      [](const Question& a, const Question& b) { return a.difficulty < b.difficulty; });
}

// `levelQuestions` must not be empty here; both callers check that first.
void QuizManager::LoadAndRemoveNextQuestion() {
  currentQuestion = levelQuestions.front();
  levelQuestions.erase(levelQuestions.begin());
  std::vector<int> freePositions{0, 1, 2};
  for (const Answer* answer :
       {&currentQuestion.answer1, &currentQuestion.answer2, &currentQuestion.answer3})
    AssignAnswerText(*answer, freePositions);
  if (questionText) questionText->SetText(Locale::Text(currentQuestion.question));
  if (feedbackText) feedbackText->SetText("");
  // The current question is already out of the list: with 8 in all, 7 remain during the first, and
  // 8 - 7 gives 1.
  if (progressText)
    progressText->SetText(
        Locale::Format("quiz.progress", quizLength - int(levelQuestions.size()), quizLength));
  DisplayDifficulty(currentQuestion.difficulty);
}

void QuizManager::AssignAnswerText(const Answer& answer, std::vector<int>& freePositions) {
  // `pick` is an index into the free positions, not a position. From {0, 1, 2} a pick of 1 takes
  // position 1 and leaves {0, 2}; a second pick of 1 then takes position 2, so no button gets two
  // answers.
  int pick = engine::Random::Range(0, int(freePositions.size()));
  int position = freePositions[std::size_t(pick)];
  freePositions.erase(freePositions.begin() + pick);
  // The position is used up even when its button is missing, so this answer is dropped and the
  // others keep their own places.
  if (std::size_t(position) >= answers.size() || !answers[std::size_t(position)]) {
    engine::Log::Error("QUIZ MANAGER: no answer button at position {0} for \"{1}\"", position,
                       answer.content);
    return;
  }
  answers[std::size_t(position)]->AssignData(
      Locale::Text(answer.content), answer.isCorrect ? correctColor : wrongColor, answer.isCorrect);
}

void QuizManager::DisplayDifficulty(int difficulty) {
  SetShown(easyDifficulty, difficulty == 1);
  SetShown(mediumDifficulty, difficulty == 2);
  SetShown(hardDifficulty, difficulty == 3);
}

void QuizManager::AnswerQuestion(QuizAnswer& answer) {
  // The chosen button is recognised by address, so `answer` must be one of `answers` itself and
  // not a copy.
  for (const engine::Ref<QuizAnswer>& button : answers)
    if (button) button->Reveal(button.Get() == &answer);
  if (nextButton) nextButton->SetInteractable(true);
  bool right = answer.IsCorrect();
  if (right) {
    if (feedbackText) feedbackText->SetText(Locale::Text(RIGHT_ANSWER_KEY));
    if (GameManager* manager = GameManager::Instance())
      manager->ScoreSystem().AddToCurrentScore(currentQuestion.difficulty);
  } else {
    const std::string& help = Locale::Text(currentQuestion.helpText);
    // Stays set until NextAnswer clears it, which is why a right answer reaches ShowFollowUp with
    // false.
    if (help.find("http") != std::string::npos) isLink = true;
    if (feedbackText) feedbackText->SetText(help);
    // Stored as a copy, because `currentQuestion` is overwritten by the next question.
    missedQuestions.push_back(currentQuestion);
  }
  ShowFollowUp(isLink);
  engine::Analytics::CustomEvent(fmt::format("Question {0} Answered", currentQuestion.ID),
                                 {{CORRECT_ANSWER_KEY, right}});
  RecordAnswer(answer);
}

// Must run before the next question loads: it reads `currentQuestion` and takes the chosen answer
// from the button's text, in the words the player saw.
void QuizManager::RecordAnswer(const QuizAnswer& answer) const {
  if (!ResultsRecorder::Active()) return;
  Statement::QuizChoice choice;
  choice.levelId = currentQuestion.level;
  choice.questionId = currentQuestion.ID;
  choice.questionText = Locale::Text(currentQuestion.question);
  choice.chosenAnswer = answer.text ? answer.text->text() : std::string();
  choice.correct = answer.IsCorrect();
  choice.difficulty = currentQuestion.difficulty;
  choice.language = Locale::Current();
  ResultsRecorder::QuizAnswered(choice);
}

void QuizManager::OpenSite() {
  if (isLink) engine::Application::OpenURL(followUpURL);
}

void QuizManager::NextAnswer() {
  isLink = false;
  ShowFollowUp(false);
  if (nextButton) nextButton->SetInteractable(false);
  // An empty list means the question just answered was the last.
  if (!levelQuestions.empty()) {
    LoadAndRemoveNextQuestion();
    return;
  }
  ShowResult();
}

void QuizManager::ShowResult() {
  // Score and stars are read before the change to GAMEOVER, so nothing that change does can alter
  // the numbers shown. Without a game manager both are 0.
  GameManager* manager = GameManager::Instance();
  int score = manager ? manager->ScoreSystem().CurrentScore() : 0;
  int stars = manager ? manager->ScoreSystem().ThresholdsMet() : 0;
  if (gameOverText) gameOverText->SetText(Locale::Format("quiz.result", score, stars));
  ShowReviewPage(0);
  SetShown(reviewMoreControl, int(missedQuestions.size()) > REVIEW_PAGE_SIZE);
  // With 2 stars, objects 0 and 1 show and the rest are hidden.
  for (std::size_t i = 0; i < resultStars.size(); ++i) SetShown(resultStars[i], int(i) < stars);
  if (gameOverGroup) {
    gameOverGroup->SetAlpha(1.0f);
    gameOverGroup->SetBlocksRaycasts(true);
    gameOverGroup->SetInteractable(true);
  }
  if (manager) manager->SetCurrentState(GameManager::GameState::GAMEOVER);
  // Entering game over saved the result; a save that failed is told under it.
  if (gameOverText && PrefsManager::SaveFailed())
    gameOverText->SetText(gameOverText->text() + "\n" +
                          Locale::Format("result.notSaved", PrefsManager::Store().file().string()));
  else if (gameOverText && ResultsRecorder::Waiting())
    gameOverText->SetText(gameOverText->text() + "\n" + Locale::Text("records.waiting"));
}

void QuizManager::ShowReviewPage(int page) {
  reviewPage = page;
  if (!reviewText) return;
  if (missedQuestions.empty()) {
    reviewText->SetText(Locale::Text("quiz.allRight"));
    return;
  }
  std::string review = Locale::Text("quiz.reviewTitle");
  // With 7 missed questions, page 2 starts at 6 and ends at min(7, 9) = 7, so it holds one.
  const std::size_t first = std::size_t(page) * REVIEW_PAGE_SIZE;
  const std::size_t end = std::min(missedQuestions.size(), first + REVIEW_PAGE_SIZE);
  for (std::size_t i = first; i < end; ++i) {
    // Each right answer gets its own line, so a question with two of them lists both.
    const Question& missed = missedQuestions[i];
    review += "\n" + Locale::Text(missed.question);
    for (const Answer* answer : {&missed.answer1, &missed.answer2, &missed.answer3})
      if (answer->isCorrect)
        review += fmt::format("\n{0} {1}", TICK,
                              Locale::Format("quiz.reviewRight", Locale::Text(answer->content)));
  }
  reviewText->SetText(review);
}

void QuizManager::NextReviewPage() {
  // Rounds up: 7 missed give (7 + 2) / 3 = 3 pages, 3 give 1. None missed gives 0, and the test
  // below then also prevents a remainder by zero.
  const int pages = (int(missedQuestions.size()) + REVIEW_PAGE_SIZE - 1) / REVIEW_PAGE_SIZE;
  if (pages > 1) ShowReviewPage((reviewPage + 1) % pages);
}

void QuizManager::TryAgain() {
  // A fresh scene asks the level again from its first question, with nothing left of this run.
  if (GameManager* manager = GameManager::Instance()) manager->PlayAgain();
}

void QuizManager::OnQuitToMap() {
  if (GameManager* manager = GameManager::Instance())
    manager->SetCurrentState(GameManager::GameState::MENU);
  engine::SceneManager::LoadScene(MAP_SCENE);
}

void QuizManager::ShowFollowUp(bool shown) {
  SetShown(followUpControl, shown);
}

void QuizManager::ShowNoQuestions() {
  for (const engine::Ref<QuizAnswer>& button : answers)
    if (button) button->gameObject().SetActive(false);
  if (nextButton) nextButton->gameObject().SetActive(false);
  // 0 matches no difficulty, so all three markers are hidden.
  DisplayDifficulty(0);
  if (questionText) questionText->SetText("");
  if (progressText) progressText->SetText("");
  SetShown(noQuestionsGroup, true);
}

}  // namespace glacium
