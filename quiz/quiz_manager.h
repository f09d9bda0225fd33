#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "quiz/question.h"
#include "quiz/quiz_answer.h"

namespace engine {
class GameObject;
}

namespace glacium {

/// Runs a quiz level: asks the level's questions easiest first, puts the answers on the three
/// buttons in a random order, reveals right and wrong after each choice, scores right answers by
/// difficulty through the game manager, explains wrong ones under the question, records every
/// answer as an analytics event, and shows the result with the missed questions and ends the
/// level after the last question.
class QuizManager : public engine::Component {
 public:
  /// Text of the analytics value telling whether the chosen answer was right.
  static constexpr const char* CORRECT_ANSWER_KEY = "Correct Answer";
  /// The key of the text shown in place of the question after a right answer.
  static constexpr const char* RIGHT_ANSWER_KEY = "quiz.rightAnswer";

  /// The question; it stays while the answer is explained.
  engine::Ref<engine::Text> questionText;
  /// Empty until the question is answered, then "Nice One!" or the help text.
  engine::Ref<engine::Text> feedbackText;
  /// The result message at the end.
  engine::Ref<engine::Text> gameOverText;
  /// On the result: the missed questions with their right answers, a page at a time, or that
  /// none was missed.
  engine::Ref<engine::Text> reviewText;
  /// Turns to the review's next page; shown only when there is more than one.
  engine::Ref<engine::GameObject> reviewMoreControl;
  /// Missed questions on one page of the review, so each stays large enough to read.
  static constexpr int REVIEW_PAGE_SIZE = 3;
  /// The three answer buttons; positions 0 to 2 receive the answers.
  std::vector<engine::Ref<QuizAnswer>> answers;
  engine::Color correctColor{0.45f, 0.85f, 0.45f};
  engine::Color wrongColor{0.95f, 0.5f, 0.45f};
  /// Moves on to the next question; pressable only once the question is answered.
  engine::Ref<engine::Button> nextButton;
  /// The result panel, hidden until the end.
  engine::Ref<engine::CanvasGroup> gameOverGroup;
  /// Difficulty markers; at most one shows.
  engine::Ref<engine::GameObject> easyDifficulty;
  engine::Ref<engine::GameObject> mediumDifficulty;
  engine::Ref<engine::GameObject> hardDifficulty;
  /// Every authored question of every quiz level, in authored order.
  std::vector<Question> allQuestions;
  /// The page the follow-up control opens; the same for every question.
  std::string followUpURL;
  /// The control that opens the follow-up page; shown while the link is offered.
  engine::Ref<engine::GameObject> followUpControl;
  /// "Question 2 of 8" while a quiz runs; may be unassigned.
  engine::Ref<engine::Text> progressText;
  /// The result's stars, shown one per star earned; may be empty.
  std::vector<engine::Ref<engine::GameObject>> resultStars;
  /// Shown, with its way back to the map, when no question can be asked.
  engine::Ref<engine::GameObject> noQuestionsGroup;

  /// Asks the questions of `levelID`, starting with the first; called by the game manager when
  /// the level is set. A level without questions shows `noQuestionsGroup` instead.
  void LoadQuiz(int levelID);
  /// The player chose `answer`: reveals every button, scores or explains, records the event.
  void AnswerQuestion(QuizAnswer& answer);
  /// The next question, or the result and game over after the last one.
  void NextAnswer();
  /// Opens the follow-up page when it is offered for the current question.
  void OpenSite();
  /// Leaves the level for the map without storing anything.
  void OnQuitToMap();
  /// Asks the level's questions again from the first, with a fresh score.
  void TryAgain();
  /// Shows the review's next page, after the last the first again.
  void NextReviewPage();

  /// Whether the follow-up page is offered for the current question.
  bool IsLink() const { return isLink; }
  const Question& CurrentQuestion() const { return currentQuestion; }
  /// The questions answered wrongly so far, in asking order.
  const std::vector<Question>& MissedQuestions() const { return missedQuestions; }
  /// The questions still to ask, in asking order.
  const std::vector<Question>& LevelQuestions() const { return levelQuestions; }
  /// Questions by level id, each list in authored order.
  const std::map<int, std::vector<Question>>& QuestionDict() const { return questionDict; }

  /// Registers with the game manager and groups the questions by level.
  void Awake() override;
  /// A scene that no level reached (no `LoadQuiz` before its start) shows `noQuestionsGroup`.
  void Start() override;

 private:
  /// Hands the answer to the results recorder of a lesson that records.
  void RecordAnswer(const QuizAnswer& answer) const;
  void GetAllQuestionsFromLevel(int level);
  void LoadAndRemoveNextQuestion();
  /// Puts `answer` on a random button of `freePositions` and takes that position out.
  void AssignAnswerText(const Answer& answer, std::vector<int>& freePositions);
  void DisplayDifficulty(int difficulty);
  void ShowFollowUp(bool shown);
  void ShowResult();
  void ShowReviewPage(int page);
  void ShowNoQuestions();

  std::map<int, std::vector<Question>> questionDict;
  std::vector<Question> levelQuestions;
  std::vector<Question> missedQuestions;
  Question currentQuestion;
  bool isLink = false;
  bool quizLoaded = false;
  int quizLength = 0;
  int reviewPage = 0;
};

}  // namespace glacium
