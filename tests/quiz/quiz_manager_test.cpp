/*
 * Plays quizzes through a scene built in code and checks what the player sees, what is scored and
 * what is stored. StartQuiz keeps the questions, loads the scene, whose builder hands them to a
 * new QuizManager, then sets the level and runs a frame. From there tests click answers through
 * the real buttons and call NextAnswer until the result shows. Answers land on the buttons in
 * random order, so the helpers find a button by its text and never by its position. Every load
 * replaces the manager that quiz_ points to.
 */
#include "quiz/quiz_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/platform/analytics.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "records/line_file.h"
#include "records/results_recorder.h"
#include "tests/locale/scratch_locale.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

// Some expected texts and keys below spell this number out, such as "Points13" and
// "questions.13.1.question", so they have to change along with it.
constexpr int QUIZ_LEVEL = 13;

// The id is worked into the texts, so id 3 gives "first 3", "second 3" and "third 3". The labels
// within a question must differ, because buttons are looked up by what they show. Unless told
// otherwise, only the first answer is right.
Question MakeQuestion(int level, int id, int difficulty, const std::string& helpText = "Because.",
                      std::array<bool, 3> right = {true, false, false}) {
  Question question;
  question.level = level;
  question.ID = id;
  question.difficulty = difficulty;
  question.question = "Question " + std::to_string(id) + "?";
  question.helpText = helpText;
  question.answer1 = {"first " + std::to_string(id), right[0]};
  question.answer2 = {"second " + std::to_string(id), right[1]};
  question.answer3 = {"third " + std::to_string(id), right[2]};
  return question;
}

/// A quiz scene holding `questions_`, with a game manager, three answer buttons, Next, the
/// markers, the result panel and a way to the map.
class QuizManagerTest : public GameFlowTest {
 protected:
  // The base class goes first, since the engine and the scratch folder used here come from it.
  void SetUp() override {
    GameFlowTest::SetUp();
    // Splits the log in two, so a test can look for an ordinary line in infos_ without errors
    // mixed in.
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      (level == engine::Log::Level::ERROR ? errors_ : infos_).push_back(line);
    });
    // The builder runs at every load and reads questions_ at that moment, not now.
    engine_.RegisterScene("QuizGUI", [this](engine::Scene& scene) { Build(scene); });
    // An empty scene is enough: tests only check that quitting arrives there.
    engine_.RegisterScene("Map", [](engine::Scene&) {});
    analytics_ = folder_ / "analytics.jsonl";
    engine::Analytics::SetFile(analytics_);
  }
  // Headless mode and the analytics file are global settings, so they are put back here or the
  // next test would inherit them.
  void TearDown() override {
    engine::Application::SetHeadless(false);
    engine::Analytics::SetFile({});
    GameFlowTest::TearDown();
  }

  // Wires up by hand the parts the quiz manager works with. Controls that should appear later
  // start hidden or disabled, so a test that finds them active knows the quiz switched them on.
  void Build(engine::Scene& scene) {
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    quiz_ = scene.CreateGameObject("QuizManager")->AddComponent<QuizManager>();
    quiz_->allQuestions = questions_;
    quiz_->followUpURL = "https://example.org/more";
    quiz_->questionText = scene.CreateGameObject("Question")->AddComponent<engine::Text>();
    quiz_->feedbackText = scene.CreateGameObject("Feedback")->AddComponent<engine::Text>();
    quiz_->gameOverText = scene.CreateGameObject("Result")->AddComponent<engine::Text>();
    quiz_->reviewText = scene.CreateGameObject("Review")->AddComponent<engine::Text>();
    quiz_->reviewMoreControl = scene.CreateGameObject("Review More");
    quiz_->reviewMoreControl->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* object = scene.CreateGameObject("Answer " + std::to_string(i + 1));
      auto* answer = object->AddComponent<QuizAnswer>();
      answer->button = object->AddComponent<engine::Button>();
      answer->topImage = object->AddComponent<engine::Image>();
      answer->pressedImage = scene.CreateGameObject("Badge")->AddComponent<engine::Image>();
      answer->text = scene.CreateGameObject("Label")->AddComponent<engine::Text>();
      answer->mark = scene.CreateGameObject("Mark")->AddComponent<engine::Text>();
      answer->tag = scene.CreateGameObject("Tag")->AddComponent<engine::Text>();
      // Clicking passes this very answer to the manager, so Click in a test takes the same route
      // as a player's tap. The captures are Refs, which can tell that their object is gone.
      answer->button->AddListener(
          [quiz = engine::Ref<QuizManager>(quiz_), answer = engine::Ref<QuizAnswer>(answer)] {
            quiz->AnswerQuestion(*answer);
          });
      quiz_->answers.push_back(answer);
    }
    quiz_->nextButton = scene.CreateGameObject("Next")->AddComponent<engine::Button>();
    quiz_->nextButton->SetInteractable(false);
    engine::GameObject* panel = scene.CreateGameObject("Result Panel");
    quiz_->gameOverGroup = panel->AddComponent<engine::CanvasGroup>();
    // Invisible, not interactable and letting clicks through: the end of the quiz has to change
    // all three, and the result test checks each one.
    quiz_->gameOverGroup->SetAlpha(0.0f);
    quiz_->gameOverGroup->SetInteractable(false);
    quiz_->gameOverGroup->SetBlocksRaycasts(false);
    quiz_->easyDifficulty = scene.CreateGameObject("Easy");
    quiz_->mediumDifficulty = scene.CreateGameObject("Medium");
    quiz_->hardDifficulty = scene.CreateGameObject("Hard");
    quiz_->followUpControl = scene.CreateGameObject("Find Out More");
    quiz_->noQuestionsGroup = scene.CreateGameObject("No Questions");
    quiz_->noQuestionsGroup->SetActive(false);
    for (int i = 0; i < 3; ++i) quiz_->resultStars.push_back(scene.CreateGameObject("Star"));
  }

  /// Loads the quiz scene and starts `level` in it as the map's Go does.
  void StartQuiz(std::vector<Question> questions, Level level) {
    // Must come before the load, because Build hands questions_ to the manager while the scene is
    // being made.
    questions_ = std::move(questions);
    engine_.LoadSceneNow("QuizGUI");
    // A fatal assertion leaves only this helper, not the test that called it.
    ASSERT_NE(GameManager::Instance(), nullptr);
    level.isQuiz = true;
    // Has to happen before the frame below: a quiz scene that runs a frame without a level shows
    // the no-questions group instead, as a later test checks.
    GameManager::Instance()->SetLevelDetails(level);
    engine_.RunFrame(0.02);
  }
  void StartQuiz(std::vector<Question> questions) {
    StartQuiz(std::move(questions), IceLevel(QUIZ_LEVEL));
  }

  // Expects the text as shown, so callers translate an answer's content first. When nothing
  // matches, the test is marked as failed but still gets the first button, so the caller has
  // something valid to use.
  QuizAnswer& ButtonShowing(const std::string& content) {
    for (const auto& answer : quiz_->answers)
      if (answer->text->text() == content) return *answer;
    ADD_FAILURE() << "no button shows " << content;
    return *quiz_->answers[0];
  }
  /// Clicks the button showing the question's answer `which` (1 to 3).
  void Choose(int which) {
    const Question& question = quiz_->CurrentQuestion();
    const Answer* answers[] = {&question.answer1, &question.answer2, &question.answer3};
    // `which` counts from 1 in authored order, not in button order, and must lie between 1 and 3.
    ButtonShowing(Locale::Text(answers[which - 1]->content)).button->Click();
  }
  /// The text of the current question's answer `which` (1 to 3).
  std::string ChoiceText(int which) {
    const Question& question = quiz_->CurrentQuestion();
    const Answer* answers[] = {&question.answer1, &question.answer2, &question.answer3};
    return Locale::Text(answers[which - 1]->content);
  }
  /// Clicks a right answer of the current question, or a wrong one.
  void ChooseRight(bool right) {
    // Takes the first match in authored order: with flags {false, true, true}, asking for a right
    // answer clicks the second. A question with no answer of the wanted kind fails the test
    // without a click.
    const Question& question = quiz_->CurrentQuestion();
    for (const Answer* answer : {&question.answer1, &question.answer2, &question.answer3})
      if (answer->isCorrect == right)
        return ButtonShowing(Locale::Text(answer->content)).button->Click();
    ADD_FAILURE() << "no answer of that kind";
  }
  int Score() const { return GameManager::Instance()->ScoreSystem().CurrentScore(); }

  // Reads one JSON value per line. A file that does not exist yet gives an empty list, while a
  // line that is not JSON throws.
  std::vector<nlohmann::json> AnalyticsEvents() const {
    std::vector<nlohmann::json> events;
    std::ifstream in(analytics_);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
  }

  // What the next scene load puts into the quiz; changing it does not by itself start one.
  std::vector<Question> questions_;
  // Set by Build at every load. A copy kept from before a reload must not be used afterwards.
  QuizManager* quiz_ = nullptr;
  // Grows over the whole test unless it is cleared, so a test that looks for a new line clears it
  // first.
  std::vector<std::string> infos_;
  std::filesystem::path analytics_;
};

TEST_F(QuizManagerTest, QuestionsAreAskedEasiestFirstAndEqualDifficultiesKeepTheirAuthoredOrder) {
  StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 3), MakeQuestion(QUIZ_LEVEL, 2, 1),
             MakeQuestion(QUIZ_LEVEL + 1, 9, 1), MakeQuestion(QUIZ_LEVEL, 3, 2),
             MakeQuestion(QUIZ_LEVEL, 4, 1)});
  // LevelQuestions holds only the questions still to come, so the current one is put in front. The
  // difficulties for IDs 1, 2, 3 and 4 are 3, 1, 2 and 1: IDs 2 and 4 tie and stay in that order,
  // then 3, then 1. ID 9 belongs to the next level and must not appear.
  std::vector<int> asked{quiz_->CurrentQuestion().ID};
  for (const Question& left : quiz_->LevelQuestions()) asked.push_back(left.ID);
  EXPECT_EQ(asked, (std::vector<int>{2, 4, 3, 1}));
  // The grouping keeps the authored order; only the asking order is sorted.
  const std::vector<Question>& grouped = quiz_->QuestionDict().at(QUIZ_LEVEL);
  ASSERT_EQ(grouped.size(), 4u);
  EXPECT_EQ(grouped[0].ID, 1);
  EXPECT_EQ(grouped[3].ID, 4);
  EXPECT_EQ(quiz_->questionText->text(), "Question 2?");
}

TEST_F(QuizManagerTest, AnAnswerRevealsEveryButtonScoresOrExplainsAndUnlocksNext) {
  // `chosen` counts from 1 in authored order, and `counted` says whether that choice earns the
  // points.
  struct Case {
    const char* name;
    std::array<bool, 3> right;
    int chosen;
    bool counted;
  };
  const Case cases[] = {{"right", {true, false, false}, 1, true},
                        {"wrong", {true, false, false}, 3, false},
                        {"no right answer", {false, false, false}, 2, false},
                        {"two right, first chosen", {false, true, true}, 2, true},
                        {"two right, second chosen", {false, true, true}, 3, true},
                        {"two right, the wrong one chosen", {false, true, true}, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading afresh for every case puts the score back to zero, so the check below can expect
    // exactly the question's difficulty, 3, or nothing.
    StartQuiz({MakeQuestion(QUIZ_LEVEL, 5, 3, "Snow builds the sheet.", c.right)});
    EXPECT_FALSE(quiz_->nextButton->interactable());
    // Remembered before the click, as the text is the only way to recognise the chosen button
    // among shuffled ones.
    const std::string chosenText = ChoiceText(c.chosen);
    Choose(c.chosen);
    EXPECT_EQ(Score(), c.counted ? 3 : 0);
    // The question stays in view; the explanation comes under it.
    EXPECT_EQ(quiz_->questionText->text(), "Question 5?");
    EXPECT_EQ(quiz_->feedbackText->text(), c.counted ? "Nice One!" : "Snow builds the sheet.");
    EXPECT_TRUE(quiz_->nextButton->interactable());
    for (const auto& answer : quiz_->answers) {
      SCOPED_TRACE(answer->text->text());
      EXPECT_FALSE(answer->button->interactable());
      const bool chosen = answer->text->text() == chosenText;
      // The child's own answer and every right one are marked in shape and words as well as
      // colour; a wrong answer nobody chose stays plain, so two wrong ones never look alike.
      engine::Color shown = answer->IsCorrect() ? quiz_->correctColor
                            : chosen            ? quiz_->wrongColor
                                                : engine::Color::White();
      EXPECT_EQ(answer->topImage->color(), shown);
      EXPECT_EQ(answer->pressedImage->color(), shown);
      // The mark asks first whether the answer is right, whereas the tag below asks first whether
      // it was chosen. A right answer that was chosen therefore gets the tick together with "Your
      // answer", not "Right answer".
      EXPECT_EQ(answer->mark->text(), answer->IsCorrect() ? "\u2714" : chosen ? "\u2718" : "");
      EXPECT_EQ(answer->tag->text(), chosen                ? "Your answer"
                                     : answer->IsCorrect() ? "Right answer"
                                                           : "");
    }
    // Adds up the flags on the buttons and compares them with the authored ones, so a flag lost or
    // doubled while shuffling would show.
    int right = 0;
    for (const auto& answer : quiz_->answers) right += answer->IsCorrect();
    EXPECT_EQ(right, c.right[0] + c.right[1] + c.right[2]);
  }
}

TEST_F(QuizManagerTest, TheNextQuestionShowsFreshButtonsAndItsDifficultyMarker) {
  StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 1), MakeQuestion(QUIZ_LEVEL, 2, 2),
             MakeQuestion(QUIZ_LEVEL, 3, 3), MakeQuestion(QUIZ_LEVEL, 4, 7)});
  // The number names the marker that should be lit. The last question has difficulty 7, for which
  // there is no marker, and 0 stands for none of the three.
  for (int shown : {1, 2, 3, 0}) {
    SCOPED_TRACE(quiz_->CurrentQuestion().ID);
    EXPECT_EQ(quiz_->easyDifficulty->activeSelf(), shown == 1);
    EXPECT_EQ(quiz_->mediumDifficulty->activeSelf(), shown == 2);
    EXPECT_EQ(quiz_->hardDifficulty->activeSelf(), shown == 3);
    // The previous round left the buttons disabled and coloured, so this shows that moving on
    // resets them.
    for (const auto& answer : quiz_->answers) {
      EXPECT_TRUE(answer->button->interactable());
      EXPECT_EQ(answer->topImage->color(), engine::Color::White());
    }
    ChooseRight(true);
    quiz_->NextAnswer();
  }
}

TEST_F(QuizManagerTest, AllRightScoresTheSumOfTheDifficultiesAndAllWrongScoresNothing) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "all right" : "all wrong");
    StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 3), MakeQuestion(QUIZ_LEVEL, 2, 1),
               MakeQuestion(QUIZ_LEVEL, 3, 2), MakeQuestion(QUIZ_LEVEL, 4, 1)});
    for (int i = 0; i < 4; ++i) {
      ChooseRight(right);
      quiz_->NextAnswer();
    }
    // The difficulties 3, 1, 2 and 1 add up to 7.
    EXPECT_EQ(Score(), right ? 7 : 0);
  }
}

TEST_F(QuizManagerTest, AfterTheLastQuestionTheResultShowsAndThePointsAndStarsAreStored) {
  Level level = IceLevel(QUIZ_LEVEL);
  // The run ends on exactly 5 points, so it also shows that reaching the silver score is enough
  // for two stars. Gold at 9 is out of reach, as the difficulties add up to only 8.
  level.bronzeScore = 2;
  level.silverScore = 5;
  level.goldScore = 9;
  StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 3), MakeQuestion(QUIZ_LEVEL, 2, 2),
             MakeQuestion(QUIZ_LEVEL, 3, 3)},
            level);
  for (bool right : {true, true, false}) {  // asked as 2, 1, 3: 2 + 3 points
    // Checked before every answer, the last one included, so the panel may not show early.
    EXPECT_EQ(quiz_->gameOverGroup->alpha(), 0.0f);
    ChooseRight(right);
    quiz_->NextAnswer();
  }
  EXPECT_EQ(quiz_->gameOverText->text(), "You Earned 5 Points,\nSo you get 2 Star(s)!");
  EXPECT_EQ(quiz_->gameOverGroup->alpha(), 1.0f);
  EXPECT_TRUE(quiz_->gameOverGroup->interactable());
  EXPECT_TRUE(quiz_->gameOverGroup->blocksRaycasts());
  EXPECT_FALSE(quiz_->nextButton->interactable());
  EXPECT_TRUE(quiz_->resultStars[0]->activeSelf());
  EXPECT_TRUE(quiz_->resultStars[1]->activeSelf());
  EXPECT_FALSE(quiz_->resultStars[2]->activeSelf());
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::GameState::GAMEOVER);
  EXPECT_EQ(PrefsManager::GetPointsForLevel(QUIZ_LEVEL), 5);
  EXPECT_EQ(PrefsManager::GetStarsForLevel(QUIZ_LEVEL), 2);
  // The totals equal the level's own values because no other level has been played in this test.
  EXPECT_EQ(PrefsManager::Points(), 5);
  EXPECT_EQ(PrefsManager::Stars(), 2);
}

// Questions are asked easiest first (1, 4, 2, 5, 3), so the review follows that order, not the
// ids; it shows three missed questions a page and turns back to the first after the last.
TEST_F(QuizManagerTest, TheResultReviewsTheMissedQuestionsWithTheirRightAnswersInAskingOrder) {
  struct Case {
    const char* name;
    // IDs to answer wrongly, as a set: their order here does not matter, since the pages follow
    // the asking order.
    std::vector<int> missedIDs;
    std::vector<std::string> pages;
  };
  const std::string title = "Look at these again:";
  // Every entry begins with its own line break, so a page is simply the title followed by its
  // entries.
  const std::string q1 = "\nQuestion 1?\n\u2714 Right answer: first 1";
  const std::string q2 = "\nQuestion 2?\n\u2714 Right answer: first 2";
  // Question 3 has two right answers, and the review lists both under a single question.
  const std::string q3 =
      "\nQuestion 3?\n\u2714 Right answer: second 3\n\u2714 Right answer: third 3";
  const std::string q4 = "\nQuestion 4?\n\u2714 Right answer: first 4";
  const std::string q5 = "\nQuestion 5?\n\u2714 Right answer: first 5";
  // With 3 and 4 missed, 4 comes first because its difficulty is 1 against 3. With all five
  // missed, the first page holds 1, 4 and 2, and the second holds 5 and 3.
  const Case cases[] = {
      {"none missed", {}, {"Every answer was right!"}},
      {"two missed", {3, 4}, {title + q4 + q3}},
      {"three missed fill one page", {1, 2, 3}, {title + q1 + q2 + q3}},
      {"all five missed take two pages", {1, 2, 3, 4, 5}, {title + q1 + q4 + q2, title + q5 + q3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 1), MakeQuestion(QUIZ_LEVEL, 2, 2),
               MakeQuestion(QUIZ_LEVEL, 3, 3, "Because.", {false, true, true}),
               MakeQuestion(QUIZ_LEVEL, 4, 1), MakeQuestion(QUIZ_LEVEL, 5, 2)});
    for (int asked = 0; asked < 5; ++asked) {
      // Read before NextAnswer, which moves on to another question.
      const int id = quiz_->CurrentQuestion().ID;
      const bool miss = std::count(c.missedIDs.begin(), c.missedIDs.end(), id) > 0;
      ChooseRight(!miss);
      quiz_->NextAnswer();
    }
    EXPECT_EQ(quiz_->MissedQuestions().size(), c.missedIDs.size());
    EXPECT_EQ(quiz_->reviewMoreControl->activeSelf(), c.pages.size() > 1);
    // Going round twice shows the wrap: two pages must read first, second, first, second, and a
    // single page must stay as it is.
    for (int round = 0; round < 2; ++round)
      for (const std::string& page : c.pages) {
        EXPECT_EQ(quiz_->reviewText->text(), page);
        quiz_->NextReviewPage();
      }
  }
}

TEST_F(QuizManagerTest, TryAgainAsksTheQuizAfreshFromItsFirstQuestionAndKeepsTheStoredBest) {
  StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 1), MakeQuestion(QUIZ_LEVEL, 2, 2)});
  ChooseRight(true);
  quiz_->NextAnswer();
  ChooseRight(false);
  quiz_->NextAnswer();
  ASSERT_EQ(quiz_->gameOverGroup->alpha(), 1.0f);
  // Only the question of difficulty 1 was answered rightly, so one point is the best to beat.
  ASSERT_EQ(PrefsManager::GetPointsForLevel(QUIZ_LEVEL), 1);
  // Build will point quiz_ at a new manager, so this Ref to the old one is what shows that it was
  // really destroyed and the scene built again, rather than the same manager being reset.
  const engine::Ref<QuizManager> finished = quiz_;
  quiz_->TryAgain();
  // Gives the reload frames in which to take place. After them quiz_ is the new manager.
  for (int i = 0; i < 3; ++i) engine_.RunFrame(0.02);
  ASSERT_FALSE(finished) << "the quiz scene was not built again";
  EXPECT_EQ(quiz_->CurrentQuestion().ID, 1);
  // Two questions were authored and the first is already being asked, so one is left.
  EXPECT_EQ(quiz_->LevelQuestions().size(), 1u);
  EXPECT_TRUE(quiz_->MissedQuestions().empty());
  EXPECT_EQ(quiz_->gameOverGroup->alpha(), 0.0f);
  EXPECT_EQ(quiz_->feedbackText->text(), "");
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::GameState::MENU);
  // A second, better run is stored as the level's best.
  ChooseRight(true);
  quiz_->NextAnswer();
  ChooseRight(true);
  quiz_->NextAnswer();
  // Both right gives 1 + 2 = 3, which replaces the stored 1.
  EXPECT_EQ(PrefsManager::GetPointsForLevel(QUIZ_LEVEL), 3);
}

TEST_F(QuizManagerTest, TheFollowUpLinkIsOfferedOnlyAfterAWrongAnswerWhoseHelpTextHoldsHttp) {
  struct Case {
    const char* helpText;
    bool right;
    bool offered;
  };
  // The offer needs both a wrong answer and "http" in the help text. The search respects case, so
  // the address in capitals does not count as a link.
  const Case cases[] = {{"Read on at https://example.org/more", false, true},
                        {"Read on at https://example.org/more", true, false},
                        {"No link in here.", false, false},
                        {"Read on at HTTPS://EXAMPLE.ORG", false, false}};
  // OpenSite is really called below, and the test tells an opened page by its log line.
  engine::Application::SetHeadless(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helpText);
    StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 1, c.helpText), MakeQuestion(QUIZ_LEVEL, 2, 1)});
    // Without this, a line logged in an earlier case could pass for one from this case.
    infos_.clear();
    ChooseRight(c.right);
    EXPECT_EQ(quiz_->IsLink(), c.offered);
    EXPECT_EQ(quiz_->followUpControl->activeSelf(), c.offered);
    quiz_->OpenSite();
    bool opened = std::find(infos_.begin(), infos_.end(), "Open URL: https://example.org/more") !=
                  infos_.end();
    EXPECT_EQ(opened, c.offered);
    quiz_->NextAnswer();
    EXPECT_FALSE(quiz_->IsLink());
    EXPECT_FALSE(quiz_->followUpControl->activeSelf());
    // After moving on, OpenSite must log nothing at all, even if the previous question had a link.
    infos_.clear();
    quiz_->OpenSite();
    EXPECT_TRUE(infos_.empty());
  }
}

// A question's texts are keys, shown in the current language; the follow-up is offered by the
// help text that shows, so a translation that drops the link drops the offer too.
TEST_F(QuizManagerTest, TheQuestionItsAnswersAndItsHelpShowInTheCurrentLanguage) {
  // The Danish texts leave out answer3, and their help text has no link although the English one
  // does. The first tests the fallback, the second whether the offer follows the text on screen.
  ScratchLocale texts({{"en", R"({"questions":{"13":{"1":{"question":"Where from?",
      "helpText":"Snow. See https://example.org/more","answer1":"Snow","answer2":"Rain",
      "answer3":"Sea"}}}})"},
                       {"da", R"({"questions":{"13":{"1":{"question":"Hvorfra?",
      "helpText":"Sne.","answer1":"Sne","answer2":"Regn"}}}})"}});
  ASSERT_TRUE(Locale::Use("da"));
  Question question = MakeQuestion(QUIZ_LEVEL, 1, 1);
  question.question = "questions.13.1.question";
  question.helpText = "questions.13.1.helpText";
  question.answer1.content = "questions.13.1.answer1";
  question.answer2.content = "questions.13.1.answer2";
  question.answer3.content = "questions.13.1.answer3";
  // Both questions have difficulty 1, so the translated one is asked first because it is authored
  // first.
  StartQuiz({question, MakeQuestion(QUIZ_LEVEL, 2, 1)});
  EXPECT_EQ(quiz_->questionText->text(), "Hvorfra?");
  std::vector<std::string> shown;
  for (const auto& answer : quiz_->answers) shown.push_back(answer->text->text());
  // Sorted because the buttons hold the answers in random order.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"Regn", "Sea", "Sne"})) << "English fills the gap";
  // "Regn" is the second answer and so a wrong one, which makes the help text appear as feedback.
  ButtonShowing("Regn").button->Click();
  EXPECT_EQ(quiz_->questionText->text(), "Hvorfra?");
  EXPECT_EQ(quiz_->feedbackText->text(), "Sne.");
  EXPECT_FALSE(quiz_->IsLink());
}

TEST_F(QuizManagerTest, EveryAnswerIsRecordedAsAnEventNamedAfterItsQuestion) {
  StartQuiz({MakeQuestion(QUIZ_LEVEL, 12, 1), MakeQuestion(QUIZ_LEVEL, 40, 2)});
  ChooseRight(false);
  quiz_->NextAnswer();
  ChooseRight(true);
  std::vector<nlohmann::json> events = AnalyticsEvents();
  // One event per answer: moving to the next question must not add another.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "Question 12 Answered");
  // The outer parentheses keep the preprocessor from splitting the macro's argument at the comma
  // inside the braces.
  EXPECT_EQ(events[0]["values"], (nlohmann::json{{"Correct Answer", false}}));
  EXPECT_EQ(events[1]["event"], "Question 40 Answered");
  EXPECT_EQ(events[1]["values"], (nlohmann::json{{"Correct Answer", true}}));
}

// The three answers go to the buttons in a uniformly random order: over many loads each of the
// six orders turns up about equally often, so each button holds the right answer a third of the
// time. A chi-square bound at the 0.1% level keeps the fixed-seed run far from the edge.
TEST_F(QuizManagerTest, OverManyLoadsTheAnswersSpreadEvenlyOverTheButtons) {
  StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 1)});
  // Seeded after the scene is up, so random numbers drawn while starting it have no effect on the
  // counted loads.
  engine::Random::InitState(20261223);
  constexpr int LOADS = 6000;
  std::map<std::string, int> orders;
  std::array<int, 3> rightAt{};
  for (int i = 0; i < LOADS; ++i) {
    // Deals the same question again in the same scene, which is far cheaper than reloading it
    // thousands of times.
    quiz_->LoadQuiz(QUIZ_LEVEL);
    std::string order;
    for (std::size_t b = 0; b < 3; ++b) {
      // The answers begin with f, s and t, so three initials such as "fst" name an order
      // completely.
      order += quiz_->answers[b]->text->text().substr(0, 1);
      rightAt[b] += quiz_->answers[b]->IsCorrect();
    }
    ++orders[order];
  }
  // The sum below runs only over orders that were seen, so one that never came up would go
  // unnoticed there and is caught here.
  ASSERT_EQ(orders.size(), 6u);
  double orderChi = 0.0;
  for (const auto& [order, seen] : orders) {
    // 1000 per order. One seen 1050 times adds 50 * 50 / 1000 = 2.5 to the sum.
    double expected = LOADS / 6.0;
    orderChi += (seen - expected) * (seen - expected) / expected;
  }
  EXPECT_LT(orderChi, 20.5);  // 5 degrees of freedom
  double rightChi = 0.0;
  for (int seen : rightAt) {
    // 2000 per button, as the question has a single right answer.
    double expected = LOADS / 3.0;
    rightChi += (seen - expected) * (seen - expected) / expected;
  }
  EXPECT_LT(rightChi, 13.8);  // 2 degrees of freedom
}

TEST_F(QuizManagerTest, ALevelWithoutQuestionsSaysSoAndLeadsBackToTheMap) {
  // The only question belongs to the next level, so the list is not empty, yet level 13 has
  // nothing to ask.
  StartQuiz({MakeQuestion(QUIZ_LEVEL + 1, 1, 1)});
  EXPECT_TRUE(quiz_->noQuestionsGroup->activeSelf());
  for (const auto& answer : quiz_->answers) EXPECT_FALSE(answer->gameObject().activeSelf());
  EXPECT_FALSE(quiz_->nextButton->gameObject().activeSelf());
  EXPECT_TRUE(Logged("QUIZ MANAGER: no question is authored for level 13"));
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::GameState::MENU);
  quiz_->OnQuitToMap();
  // The change of scene needs a frame before the map is the active one.
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Map");
  // Looks for the key itself, since a stored score of 0 would read the same as none.
  EXPECT_FALSE(PrefsManager::Store().HasKey("Points13"));
}

// The map opens on the region of the last level played, a quiz as much as any other.
TEST_F(QuizManagerTest, AGreenlandQuizSendsThePlayerBackToTheGreenlandMap) {
  // Trying both values catches a flag that is set for Greenland but never cleared again.
  for (bool greenland : {true, false}) {
    Level level = IceLevel(QUIZ_LEVEL);
    level.greenlandMode = greenland;
    StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 1)}, level);
    EXPECT_EQ(GameManager::Instance()->isOnGreenlandSystem, greenland);
  }
}

TEST_F(QuizManagerTest, AQuizSceneReachedWithoutALevelSaysThereAreNoQuestions) {
  // Set directly because StartQuiz would also supply a level. A question for level 13 is present,
  // so it is the lack of a level that leads to the notice.
  questions_ = {MakeQuestion(QUIZ_LEVEL, 1, 1)};
  engine_.LoadSceneNow("QuizGUI");
  engine_.RunFrame(0.02);
  EXPECT_TRUE(quiz_->noQuestionsGroup->activeSelf());
}

TEST_F(QuizManagerTest, QuittingMidQuizGoesToTheMapAndStoresNothing) {
  StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 2), MakeQuestion(QUIZ_LEVEL, 2, 2)});
  // Earns 2 points that exist only in the running score, so the zeros below show that nothing is
  // stored before the quiz ends.
  ChooseRight(true);
  quiz_->OnQuitToMap();
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Map");
  // The map scene here creates no objects, so this manager is the one from the quiz scene and has
  // outlived the change of scene.
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::GameState::MENU);
  EXPECT_EQ(PrefsManager::Points(), 0);
  EXPECT_EQ(PrefsManager::GetPointsForLevel(QUIZ_LEVEL), 0);
}

TEST_F(QuizManagerTest, InALessonThatRecordsEachAnswerAndTheQuizEndAreStatements) {
  const std::filesystem::path results = folder_ / "class";
  // Created up front so that results can be written straight into it; the next test leaves its
  // folder out on purpose.
  std::filesystem::create_directories(results);
  ResultsRecorder::SetQueueFile(folder_ / "data" / "results-queue.jsonl");
  ASSERT_TRUE(ResultsRecorder::Start(results, "5b", "Mia"));
  StartQuiz({MakeQuestion(QUIZ_LEVEL, 21, 2), MakeQuestion(QUIZ_LEVEL, 22, 3)});
  ChooseRight(true);
  quiz_->NextAnswer();
  // Read while the second question is current, to be compared later with the recorded response.
  const std::string wrong = ChoiceText(2);
  Choose(2);
  quiz_->NextAnswer();
  std::vector<nlohmann::json> statements;
  // Gathers the lines of whatever files the recorder made, so the test does not depend on their
  // names. The checks below go by position: the two answers in asking order, then the end of the
  // quiz.
  for (const auto& entry : std::filesystem::directory_iterator(results))
    for (const std::string& line : LineFile::Read(entry.path()).lines)
      statements.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(statements.size(), 3u);
  EXPECT_EQ(statements[0]["object"]["id"], "urn:glacium:question:21");
  EXPECT_EQ(statements[0]["result"]["success"], true);
  EXPECT_EQ(statements[0]["result"]["response"], "first 21");
  // The raw score of an answer is the question's difficulty, here 2.
  EXPECT_EQ(statements[0]["result"]["score"]["raw"], 2);
  EXPECT_EQ(statements[0]["context"]["contextActivities"]["parent"][0]["id"],
            "urn:glacium:level:13");
  EXPECT_EQ(statements[1]["object"]["id"], "urn:glacium:question:22");
  EXPECT_EQ(statements[1]["result"]["success"], false);
  EXPECT_EQ(statements[1]["result"]["response"], wrong);
  EXPECT_EQ(statements[2]["verb"]["id"], "http://adlnet.gov/expapi/verbs/completed");
  EXPECT_EQ(statements[2]["object"]["id"], "urn:glacium:level:13");
  EXPECT_EQ(statements[2]["object"]["definition"]["type"],
            "http://adlnet.gov/expapi/activities/assessment");
  // Only the first question was answered rightly, so the quiz ends with its 2 points.
  EXPECT_EQ(statements[2]["result"]["extensions"]["urn:glacium:extension:points"], 2);
  // The result is two lines, "You Earned 2 Points," and the stars, with the line break at index
  // 20. Searching from 24 skips that one, so any break found would begin a third line.
  EXPECT_EQ(quiz_->gameOverText->text().find('\n', 24), std::string::npos)
      << "no line about waiting results";
}

TEST_F(QuizManagerTest, ResultsThatCannotReachTheClassFolderAreToldUnderTheResult) {
  ResultsRecorder::SetQueueFile(folder_ / "data" / "results-queue.jsonl");
  // This folder is never created, yet starting must still succeed: the lesson goes on and the
  // results wait.
  ASSERT_TRUE(ResultsRecorder::Start(folder_ / "stick-pulled", "5b", "Mia"));
  StartQuiz({MakeQuestion(QUIZ_LEVEL, 1, 1)});
  ChooseRight(true);
  quiz_->NextAnswer();
  const std::string shown = quiz_->gameOverText->text();
  // Checks only the end of the text, as the usual points and stars come before the notice.
  EXPECT_TRUE(shown.ends_with("\n" + Locale::Text("records.waiting"))) << shown;
}

}  // namespace
}  // namespace glacium
