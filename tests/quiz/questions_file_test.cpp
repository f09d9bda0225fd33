/*
 * Checks how quiz questions are read from JSON. A test writes a text to a scratch file, has
 * QuestionsFile::Read load it, and compares either the questions or the error that comes back. The
 * fixture owns the path of that file and removes it afterwards, while small helpers assemble
 * question objects so that a case spells out little more than the part that matters. Errors are
 * expected as the file's path, a JSON path starting at $, and the problem, and a refused file
 * yields no questions at all.
 */
#include "quiz/questions_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace glacium {
namespace {

namespace fs = std::filesystem;

// A bare object without a key, so a case can place it behind whichever answer name it needs.
constexpr const char* ANSWER = R"({"content":"Snow","isCorrect":true})";

// The fixed part ends in a comma and the closing brace follows directly, so `fields` must hold at
// least one member and neither start nor end with a comma.
std::string QuestionWith(const std::string& fields) {
  return std::string(R"({"level":13,"ID":1,"difficulty":2,"question":"Where from?",)") + fields +
         "}";
}
// Covers the three ways to state isCorrect: true, left out, and false.
std::string Answers() {
  return std::string(R"("answer1":)") + ANSWER + R"(,"answer2":{"content":"Rain"},)" +
         R"("answer3":{"content":"Sea","isCorrect":false})";
}

class QuestionsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep tests that run at the same time in separate
    // processes from writing over each other's file.
    file_ = fs::path(testing::TempDir()) /
            ("questions-" + std::string(info->name()) + "-" + std::to_string(::getpid()) + ".json");
  }
  // Removing a file that was never written is no error, which the test of the absent file relies
  // on.
  void TearDown() override { fs::remove(file_); }

  QuestionsFile::Result ReadText(const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Read opens it. Opening truncates, so a loop over cases starts from an empty file
    // each time.
    std::ofstream(file_) << text;
    return QuestionsFile::Read(file_.string());
  }

  fs::path file_;
};

TEST_F(QuestionsFileTest, ReadsEveryFieldInAuthoredOrder) {
  QuestionsFile::Result read = ReadText(
      R"({"questions":[)" + QuestionWith(R"("helpText":"Snow builds it.",)" + Answers()) + "," +
      R"({"level":14,"ID":7,"difficulty":1,"question":"Floats?","answer1":{"content":"Yes"},)"
      R"("answer2":{"content":"No","isCorrect":true},"answer3":{"content":"Maybe"}}]})");
  ASSERT_EQ(read.error, "");
  // Fatal, because the lines below index both questions.
  ASSERT_EQ(read.questions.size(), 2u);
  const Question& first = read.questions[0];
  EXPECT_EQ(first.level, 13);
  EXPECT_EQ(first.ID, 1);
  EXPECT_EQ(first.difficulty, 2);
  EXPECT_EQ(first.question, "Where from?");
  EXPECT_EQ(first.helpText, "Snow builds it.");
  EXPECT_EQ(first.answer1.content, "Snow");
  EXPECT_TRUE(first.answer1.isCorrect);
  EXPECT_EQ(first.answer2.content, "Rain");
  EXPECT_FALSE(first.answer2.isCorrect);  // left out: wrong
  EXPECT_FALSE(first.answer3.isCorrect);
  EXPECT_EQ(read.questions[1].ID, 7);
  // The second question leaves helpText out, which is allowed and reads as an empty text.
  EXPECT_EQ(read.questions[1].helpText, "");
  EXPECT_TRUE(read.questions[1].answer2.isCorrect);
}

TEST_F(QuestionsFileTest, AnEmptyListIsNoProblem) {
  QuestionsFile::Result read = ReadText(R"({"questions":[]})");
  EXPECT_EQ(read.error, "");
  EXPECT_TRUE(read.questions.empty());
}

TEST_F(QuestionsFileTest, ABrokenFileIsRefusedWholeWithTheFileTheFieldAndTheProblem) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Opens the object and its list; a case that starts with this closes both with "]}".
  const std::string wrapped = R"({"questions":[)";
  // Most cases break one thing in otherwise good input, so the path in the message must point at
  // exactly that spot. In the case with the ID "two" the first question is good and the second is
  // not: the path says questions[1], and the good one must not be returned either.
  const Case cases[] = {
      {"{\"questions\": [", "$: not JSON"},
      {"[]", "$: expected an object, got an array"},
      {"{}", "$.questions: missing"},
      {R"({"questions":{}})", "$.questions: expected an array, got an object"},
      {wrapped + "3]}", "$.questions[0]: expected an object, got a number"},
      {wrapped + R"({"ID":1,"difficulty":1,"question":"?",)" + Answers() + "}]}",
       "$.questions[0].level: missing"},
      {wrapped + QuestionWith(Answers()) + "," +
           R"({"level":13,"ID":"two","difficulty":1,"question":"?",)" + Answers() + "}]}",
       "$.questions[1].ID: expected an integer, got a string"},
      {wrapped + R"({"level":13,"ID":1,"difficulty":0,"question":"?",)" + Answers() + "}]}",
       "$.questions[0].difficulty: 0 is below the minimum 1"},
      {wrapped + R"({"level":13,"ID":1,"difficulty":1,)" + Answers() + "}]}",
       "$.questions[0].question: missing"},
      {wrapped + QuestionWith(R"("helpText":7,)" + Answers()) + "]}",
       "$.questions[0].helpText: expected a string, got a number"},
      {wrapped + QuestionWith(std::string(R"("answer1":)") + ANSWER + R"(,"answer3":)" + ANSWER) +
           "]}",
       "$.questions[0].answer2: missing"},
      {wrapped + QuestionWith(R"("answer1":"Snow","answer2":"Rain","answer3":"Sea")") + "]}",
       "$.questions[0].answer1: expected an object, got a string"},
      {wrapped +
           QuestionWith(std::string(R"("answer1":{"isCorrect":true},"answer2":)") + ANSWER +
                        R"(,"answer3":)" + ANSWER) +
           "]}",
       "$.questions[0].answer1.content: missing"},
      {wrapped +
           QuestionWith(std::string(R"("answer1":)") + ANSWER + R"(,"answer2":)" + ANSWER +
                        R"(,"answer3":{"content":"Sea","isCorrect":"yes"})") +
           "]}",
       "$.questions[0].answer3.isCorrect: expected true or false, got a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QuestionsFile::Result read = ReadText(c.text);
    EXPECT_TRUE(read.questions.empty());
    // rfind with position 0 matches only at the start, so this is a prefix test: the message may
    // go on with further detail, but the file, path and problem must come first.
    EXPECT_EQ(read.error.rfind(file_.string() + ": " + c.message, 0), 0u) << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  }
}

TEST_F(QuestionsFileTest, AQuestionThatCannotBeAskedFairlyIsRefused) {
  // Doubled braces are literal ones to fmt, and a bool is printed as true or false, which is valid
  // JSON as it stands. `text` goes in unescaped, so it must not contain quotes or backslashes.
  auto question = [](int level, int id, const char* text, bool a, bool b, bool c) {
    return fmt::format(
        R"({{"level":{0},"ID":{1},"difficulty":1,"question":"{2}","answer1":{{"content":"A",)"
        R"("isCorrect":{3}}},"answer2":{{"content":"B","isCorrect":{4}}},)"
        R"("answer3":{{"content":"C","isCorrect":{5}}}}})",
        level, id, text, a, b, c);
  };
  auto file = [](const std::string& questions) { return R"({"questions":[)" + questions + "]}"; };
  struct Case {
    std::string text;
    std::string message;  // empty: accepted
  };
  // A question is identified by level and ID together. In the second case the entries are (13, 1),
  // (14, 1) and (13, 1): the middle one passes, and the last is reported at index 2 with a pointer
  // back to index 0.
  const Case cases[] = {
      {file(question(13, 1, "", true, false, false)),
       "$.questions[0].question: the question is empty"},
      {file(question(13, 1, "?", true, false, false) + "," +
            question(14, 1, "?", true, false, false) + "," +
            question(13, 1, "?", false, true, false)),
       "$.questions[2].ID: level 13 has a question 1 already, at $.questions[0]"},
      // Two right answers both count; the same ID in another level is another question.
      {file(question(13, 1, "?", true, true, false) + "," +
            question(14, 1, "?", false, false, true)),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QuestionsFile::Result read = ReadText(c.text);
    // Accepted cases must hold exactly two questions, as the size check here is shared by them.
    if (c.message.empty()) {
      EXPECT_EQ(read.error, "");
      EXPECT_EQ(read.questions.size(), 2u);
      continue;
    }
    EXPECT_TRUE(read.questions.empty());
    EXPECT_EQ(read.error, file_.string() + ": " + c.message);
  }
}

// The quiz runs a question with no right answer or three (every choice wrong, or right); the
// content check names them, since no author means either.
TEST_F(QuestionsFileTest, AQuestionWithNoRightAnswerOrThreeIsReadButNamedAsASlip) {
  // The four questions have one, no, two and three right answers, in that order. Only indexes 1
  // and 3 may be named, so two right answers are no slip, and leaving the flag out counts the same
  // as false.
  QuestionsFile::Result read = ReadText(
      R"({"questions":[)" + QuestionWith(Answers()) + "," +
      R"({"level":13,"ID":2,"difficulty":1,"question":"?","answer1":{"content":"A"},)"
      R"("answer2":{"content":"B"},"answer3":{"content":"C","isCorrect":false}},)"
      R"({"level":13,"ID":3,"difficulty":1,"question":"?","answer1":{"content":"A",)"
      R"("isCorrect":true},"answer2":{"content":"B","isCorrect":true},"answer3":{"content":"C"}},)"
      R"({"level":13,"ID":4,"difficulty":1,"question":"?","answer1":{"content":"A",)"
      R"("isCorrect":true},"answer2":{"content":"B","isCorrect":true},"answer3":{"content":"C",)"
      R"("isCorrect":true}}]})");
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.questions.size(), 4u);
  std::vector<std::string> expected = {
      file_.string() + R"(: $.questions[1]: no answer is marked "isCorrect": true)",
      file_.string() + R"(: $.questions[3]: all three answers are marked "isCorrect": true)"};
  // Comparing the whole vector also fixes the order of the slips and rules out extra ones.
  EXPECT_EQ(QuestionsFile::AnswerSlips(file_.string(), read.questions), expected);
}

TEST_F(QuestionsFileTest, AMissingFileIsNamed) {
  // Nothing writes to this name, and it differs from the fixture's own path, so the error must
  // quote the path that was passed in.
  QuestionsFile::Result read = QuestionsFile::Read((file_.string() + ".absent"));
  EXPECT_EQ(read.error, file_.string() + ".absent: $: cannot open the file");
}

}  // namespace
}  // namespace glacium
