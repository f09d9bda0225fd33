// The shipped quiz questions, read as the quiz scene reads them, checked against the quiz
// levels they belong to and the follow-up page they point to.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "locale/locale.h"
#include "play/level_file.h"
#include "quiz/questions_file.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

fs::path Content() {
  return fs::path(GLACIUM_SOURCE_DIR) / "content";
}

// A read error is reported but does not stop the caller, which then works on whatever questions
// came back.
std::vector<Question> ShippedQuestions() {
  QuestionsFile::Result read =
      QuestionsFile::Read((Content() / QuestionsFile::RELATIVE_PATH).string());
  EXPECT_EQ(read.error, "");
  return read.questions;
}

// Keyed by id, so of two quizzes sharing one only the last read remains. Files that fail to load
// are skipped without a report here; the level tests are the ones that report both faults.
std::map<int, Level> QuizLevels() {
  std::map<int, Level> levels;
  for (const auto& entry : fs::directory_iterator(Content() / "levels")) {
    if (entry.path().extension() != ".json") continue;
    LevelFile::Result read = LevelFile::Read(entry.path().string());
    if (read.level && read.level->isQuiz) levels[read.level->id] = *read.level;
  }
  return levels;
}

TEST(AuthoredQuestions, EveryQuizLevelHasAtLeastEightQuestionsOfEachKind) {
  std::map<int, std::vector<Question>> byLevel;
  for (const Question& question : ShippedQuestions()) byLevel[question.level].push_back(question);
  std::map<int, Level> quizzes = QuizLevels();
  int regions[2] = {0, 0};
  for (const auto& [id, level] : quizzes) {
    SCOPED_TRACE(id);
    // The bool serves as the index: false counts under 0, Antarctica, and true under 1, Greenland.
    ++regions[level.greenlandMode];
    EXPECT_GE(byLevel[id].size(), 8u);
    std::set<int> difficulties;
    for (const Question& question : byLevel[id]) difficulties.insert(question.difficulty);
    // Equality asks for at least one question of each difficulty and for no other value.
    EXPECT_EQ(difficulties, (std::set<int>{1, 2, 3}));
  }
  EXPECT_GE(regions[0], 2) << "Antarctic quiz levels";
  EXPECT_GE(regions[1], 2) << "Greenland quiz levels";
  // The reverse check: questions must not name a level that isn't a quiz. Entries that
  // `byLevel[id]` created above for quizzes without questions pass, as their ids are quizzes.
  for (const auto& [level, questions] : byLevel)
    EXPECT_TRUE(quizzes.count(level)) << "questions for level " << level << ", not a quiz";
}

TEST(AuthoredQuestions, EachQuestionHasOneRightAnswerAHelpTextAndItsOwnID) {
  std::set<int> ids;
  for (const Question& question : ShippedQuestions()) {
    SCOPED_TRACE(question.ID);
    EXPECT_TRUE(ids.insert(question.ID).second) << "the ID names two analytics events";
    EXPECT_GE(question.difficulty, 1);
    EXPECT_LE(question.difficulty, 3);
    EXPECT_FALSE(Locale::Text(question.question).empty());
    EXPECT_GT(Locale::Text(question.helpText).size(), 40u) << "a wrong answer needs an explanation";
    std::set<std::string> contents;
    int right = 0;
    for (const Answer* answer : {&question.answer1, &question.answer2, &question.answer3}) {
      EXPECT_FALSE(Locale::Text(answer->content).empty());
      contents.insert(Locale::Text(answer->content));
      // Adds 1 for a correct answer and 0 otherwise, so two right answers fail just as none does.
      right += answer->isCorrect;
    }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(contents.size(), 3u);
  }
}

// bronze = 40% and silver = 70% of the points of a quiz answered all right, rounded up; gold is
// every answer right.
TEST(AuthoredQuestions, QuizThresholdsFollowFromTheDifficulties) {
  std::map<int, int> full;
  for (const Question& question : ShippedQuestions()) full[question.level] += question.difficulty;
  for (const auto& [id, level] : QuizLevels()) {
    SCOPED_TRACE(id);
    int points = full[id];
    // Adding 9 before the whole-number division by 10 rounds up. For 17 points, bronze is (68 + 9)
    // / 10 = 7, from 6.8, and silver is (119 + 9) / 10 = 12, from 11.9.
    EXPECT_EQ(level.bronzeScore, (points * 4 + 9) / 10);
    EXPECT_EQ(level.silverScore, (points * 7 + 9) / 10);
    EXPECT_EQ(level.goldScore, points);
  }
}

// The follow-up control opens one page for every question, so a help text that names a page
// names that one.
TEST(AuthoredQuestions, LinksInHelpTextsAreTheFollowUpPage) {
  nlohmann::json links = nlohmann::json::parse(std::ifstream(Content() / "links.json"));
  std::string followUp = links.value("quizFollowUp", "");
  // `rfind` from position 0 tests for a prefix. A missing entry reads as an empty string and stops
  // the test here.
  ASSERT_EQ(followUp.rfind("https://", 0), 0u) << followUp;
  // The last character may not be closing punctuation, so a full stop or bracket after an address
  // is not taken as part of it.
  const std::regex address(R"(https?://[^\s]+[^\s.,;:!?)])");
  int linked = 0;
  for (const Question& question : ShippedQuestions()) {
    const std::string& help = Locale::Text(question.helpText);
    // The iterator keeps positions inside `help`, so the text must stay alive for the whole loop.
    for (std::sregex_iterator it(help.begin(), help.end(), address), end; it != end; ++it) {
      EXPECT_EQ(it->str(), followUp) << "question " << question.ID;
      ++linked;
    }
  }
  // Without this, the test would pass even if no help text held a link or the pattern matched
  // nothing.
  EXPECT_GT(linked, 0);
}

}  // namespace
}  // namespace glacium
