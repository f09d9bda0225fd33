/*
 * Tests the JSON that Statement builds for a completed level and an answered question, along with
 * the ids from Uuid. A play or choice is filled in, turned into a statement and compared field by
 * field, including what must be absent. Other tests and the class report depend on these ids,
 * verbs and score fields, so a change here reaches them too.
 */
#include "records/statement.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "records/uuid.h"

namespace glacium {
namespace {

// The name holds a letter outside ASCII, double quotes and an apostrophe, to show that it passes
// through the JSON unchanged.
const Statement::Player PLAYER{"5b", "Søren \"Ice\" O'Neil"};

TEST(UuidTest, IdsAreVersionFourWithTheRfcVariantAndNeverRepeat) {
  // The 4 opening the third group is the version, and the first digit of the fourth group, one of
  // 8, 9, a or b, marks the variant.
  static const std::regex FORM(
      "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 10000; ++i) {
    std::string id = Uuid::NewV4();
    ASSERT_TRUE(std::regex_match(id, FORM)) << id;
    ASSERT_TRUE(seen.insert(id).second) << "repeated " << id;
  }
}

TEST(StatementTest, ALevelIsCompletedWithStarsAsTheScoreThePointsAndTheTimePlayed) {
  Statement::LevelPlay play;
  play.levelId = 7;
  play.levelName = "The grounding line";
  play.points = 23;
  play.stars = 2;
  play.goalMet = true;
  play.seconds = 62.5;
  play.language = "de";
  const nlohmann::json s = Statement::Completed(PLAYER, play).Json();
  EXPECT_EQ(s["version"], "1.0.3");
  EXPECT_EQ(s["verb"]["id"], "http://adlnet.gov/expapi/verbs/completed");
  EXPECT_EQ(s["object"]["id"], "urn:glacium:level:7");
  EXPECT_EQ(s["object"]["definition"]["name"]["de"], "The grounding line");
  // The score is the stars out of 3; the 23 points travel separately as an extension.
  EXPECT_EQ(s["result"]["score"], nlohmann::json({{"raw", 2}, {"min", 0}, {"max", 3}}));
  EXPECT_EQ(s["result"]["success"], true);
  EXPECT_EQ(s["result"]["duration"], "PT62.5S");
  EXPECT_EQ(s["result"]["extensions"]["urn:glacium:extension:points"], 23);
  EXPECT_EQ(s["context"]["language"], "de");
  // The time must be in UTC with exactly three decimals.
  EXPECT_TRUE(std::regex_match(s["timestamp"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
}

TEST(StatementTest, TheActorIsTheClassAndTheNameGivenAndNothingElse) {
  const nlohmann::json actor = Statement::Completed(PLAYER, {}).Json()["actor"];
  // The whole object is compared, so any further field about the player would fail the test.
  EXPECT_EQ(actor,
            nlohmann::json(
                {{"objectType", "Agent"},
                 {"account", {{"homePage", "urn:glacium"}, {"name", "5b/Søren \"Ice\" O'Neil"}}}}));
}

TEST(StatementTest, ALevelWithoutAGoalHasNoSuccessAndOutOfRangeFiguresAreKeptInRange) {
  Statement::LevelPlay play;
  // The 5 stars are brought down to 3, while the -4 points and the negative time become 0. The
  // goal is left unset, and success must then be missing, not false.
  play.stars = 5;
  play.points = -4;
  play.seconds = -1.0;
  const nlohmann::json result = Statement::Completed(PLAYER, play).Json()["result"];
  EXPECT_FALSE(result.contains("success"));
  EXPECT_EQ(result["score"]["raw"], 3);
  EXPECT_EQ(result["extensions"]["urn:glacium:extension:points"], 0);
  EXPECT_EQ(result["duration"], "PT0S");
  // An untranslated game still names its level in a language map.
  EXPECT_TRUE(
      Statement::Completed(PLAYER, play).Json()["object"]["definition"]["name"].contains("en"));
}

TEST(StatementTest, AnAnswerCarriesTheQuestionTheChoiceAndTheQuizAsItsParent) {
  Statement::QuizChoice choice;
  choice.levelId = 13;
  choice.questionId = 12;
  choice.questionText = "Where does a shelf melt most?";
  choice.chosenAnswer = "On top";
  choice.correct = false;
  choice.difficulty = 2;
  choice.language = "en";
  const nlohmann::json s = Statement::Answered(PLAYER, choice).Json();
  EXPECT_EQ(s["verb"]["id"], "http://adlnet.gov/expapi/verbs/answered");
  EXPECT_EQ(s["object"]["id"], "urn:glacium:question:12");
  // The parent links the answer to the quiz level it was given in.
  EXPECT_EQ(s["context"]["contextActivities"]["parent"][0]["id"], "urn:glacium:level:13");
  EXPECT_EQ(s["result"]["success"], false);
  EXPECT_EQ(s["result"]["response"], "On top");
  // The difficulty is the highest score: a wrong answer to this question of difficulty 2 scores 0,
  // a right one 2.
  EXPECT_EQ(s["result"]["score"], nlohmann::json({{"raw", 0}, {"min", 0}, {"max", 2}}));
  choice.correct = true;
  EXPECT_EQ(Statement::Answered(PLAYER, choice).Json()["result"]["score"]["raw"], 2);
}

TEST(StatementTest, DurationsAreIso8601Seconds) {
  // Times are rounded and lose trailing zeros: 61.999 becomes 62, while 0.25 keeps both decimals.
  // Longer times stay in seconds and are not split into hours.
  const std::pair<double, const char*> cases[] = {
      {0.0, "PT0S"}, {62.0, "PT62S"}, {0.25, "PT0.25S"}, {61.999, "PT62S"}, {3600.5, "PT3600.5S"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Statement::Duration(seconds), text);
}

TEST(StatementTest, ALineIsOneLineEvenWithBrokenUtf8OrANewlineInAName) {
  // The byte 0xff cannot occur in UTF-8, and a strict JSON writer would throw on it. The newline
  // must come out escaped, as a raw one would split the statement into two lines of a results
  // file.
  const Statement statement = Statement::Completed({"5b", "Ann\nBo\xff"}, {});
  const std::string line = statement.Line();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_TRUE(nlohmann::json::parse(line).is_object());
}

}  // namespace
}  // namespace glacium
