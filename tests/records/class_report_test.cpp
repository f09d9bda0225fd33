/*
 * Tests ClassReport by writing small .jsonl files of statements into a scratch folder, reading the
 * folder back and comparing the result with figures worked out by hand. The Level and Answer
 * helpers build real statement lines through Statement, so the reader is checked against what the
 * game itself writes. Figures, named problems, CSV and HTML all come from one ClassReport value,
 * filled either by Read or through the last argument of Write. Lines that cannot be counted must
 * turn up in Problems with their file and line number.
 */
#include "records/class_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "records/statement.h"
#include "tests/own_temp_path.h"

namespace glacium {
namespace {

// Builds one completed-level line for class 5b. An empty goal leaves the statement without a
// success field, which the report must not count as a goal met.
std::string Level(const std::string& player, int level, int stars, std::optional<bool> goal) {
  Statement::LevelPlay play;
  play.levelId = level;
  play.levelName = "Level " + std::to_string(level);
  play.stars = stars;
  play.points = stars * 10;
  play.goalMet = goal;
  play.language = "en";
  return Statement::Completed({"5b", player}, play).Line();
}

std::string Answer(const std::string& player, int question, const std::string& chosen, bool right,
                   int difficulty) {
  // The fields are filled by position: 13 is the quiz level's id, then come the question's own id,
  // its text, the chosen answer, whether it was right, the difficulty and the language.
  Statement::QuizChoice choice{
      13, question, "Question " + std::to_string(question) + "?", chosen, right, difficulty, "en"};
  return Statement::Answered({"5b", player}, choice).Line();
}

class ClassReportTest : public testing::Test {
 protected:
  void SetUp() override {
    // Leftovers of a run that broke off would be counted as extra files, so the folder is emptied
    // before it is made.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Each entry of lines gets its newline, while tail is written as it stands. A tail without a
  // newline therefore leaves a torn last line.
  void Write(const std::string& name, const std::vector<std::string>& lines,
             const std::string& tail = "") const {
    std::ofstream out(folder_ / name, std::ios::binary);
    for (const std::string& line : lines) out << line << "\n";
    out << tail;
  }

  std::filesystem::path folder_ = testing_support::OwnTempPath("class-report");
};

// Three players, counted by hand: Ana replays level 1 (best 3 stars, goal met once), Ben has a
// bad line and an unknown verb among his, Cleo's two days hold one statement twice and end in a
// torn line.
TEST_F(ClassReportTest, AFolderOfThreePlayersGivesTheHandCountedFigures) {
  Write("5b-Ana-2027-01-02-aaaaaaaa.jsonl",
        {Level("Ana", 1, 2, true), Level("Ana", 1, 3, false), Level("Ana", 2, 1, std::nullopt),
         Answer("Ana", 12, "Ice shelf", true, 2), Answer("Ana", 13, "Snow", false, 3)});
  // A valid statement is changed only in its verb, so nothing else can be the reason for leaving
  // it out. The 15 is the length of "verbs/completed".
  std::string other = Level("Ben", 1, 1, false);
  other.replace(other.find("verbs/completed"), 15, "verbs/experienced");
  Write("5b-Ben-2027-01-02-bbbbbbbb.jsonl",
        {Level("Ben", 1, 1, false), Answer("Ben", 12, "Iceberg", false, 2), "not json",
         Answer("Ben", 13, "Snow", false, 3), other, Answer("Ben", 13, "Rain", false, 3)});
  // The line is built once and written to both of Cleo's files, so both copies carry the same
  // statement id and must count as one.
  const std::string twice = Level("Cleo", 3, 3, true);
  Write("5b-Cleo-2027-01-02-cccccccc.jsonl", {twice, Answer("Cleo", 12, "Iceberg", false, 2)});
  Write("5b-Cleo-2027-01-03-cccccccc.jsonl",
        {twice, Answer("Cleo", 12, "Ice shelf", true, 2), Answer("Cleo", 13, "Melt", true, 3)},
        "{\"id\":\"torn");
  // The .txt file must neither raise the file count nor appear among the problems.
  std::ofstream(folder_ / "notes.txt") << "not read\n";

  ClassReport report = ClassReport::Read(folder_);
  EXPECT_EQ(report.Files(), 4);
  // Ana gives 5. Ben gives 4 of his 6 lines, as the bad line and the unknown verb drop out. Cleo
  // gives 2 and then 2 more, since the repeated level is not counted again: 5 + 4 + 4 = 13.
  EXPECT_EQ(report.Statements(), 13);

  const std::vector<ClassReport::Child> children = report.Children();
  ASSERT_EQ(children.size(), 3u);
  const struct {
    const char* name;
    // Stars add up the best result of each level, so Ana has 3 + 1 = 4. Points add up the
    // difficulty of the right answers, so Cleo has 2 + 3 = 5 and Ben has 0. Repeated answers to
    // one question each count: Ben's two tries at question 13 bring him to 3 answered.
    int levels, stars, goals, answered, right, points;
  } expected[] = {
      {"5b/Ana", 2, 4, 1, 2, 1, 2}, {"5b/Ben", 1, 1, 0, 3, 0, 0}, {"5b/Cleo", 1, 3, 1, 3, 2, 5}};
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(children[i].name, expected[i].name);
    EXPECT_EQ(children[i].levelsPlayed, expected[i].levels);
    EXPECT_EQ(children[i].stars, expected[i].stars);
    EXPECT_EQ(children[i].goalsMet, expected[i].goals);
    EXPECT_EQ(children[i].quizAnswered, expected[i].answered);
    EXPECT_EQ(children[i].quizRight, expected[i].right);
    EXPECT_EQ(children[i].quizPoints, expected[i].points);
  }

  // Question 12 was answered once by Ana, once by Ben and twice by Cleo, with Iceberg wrong twice.
  // Question 13 has one right answer, Melt, and the wrong ones are Snow twice and Rain once.
  const std::vector<ClassReport::QuestionTally> questions = report.Questions();
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0].questionId, 12);
  EXPECT_EQ(questions[0].text, "Question 12?");
  EXPECT_EQ(questions[0].answered, 4);
  EXPECT_EQ(questions[0].right, 2);
  EXPECT_EQ(questions[0].mostChosenWrong, "Iceberg");
  EXPECT_EQ(questions[0].mostChosenWrongCount, 2);
  EXPECT_EQ(questions[1].answered, 4);
  EXPECT_EQ(questions[1].right, 1);
  EXPECT_EQ(questions[1].mostChosenWrong, "Snow");
  EXPECT_EQ(questions[1].mostChosenWrongCount, 2);

  const std::string ben = (folder_ / "5b-Ben-2027-01-02-bbbbbbbb.jsonl").string();
  const std::string cleo = (folder_ / "5b-Cleo-2027-01-03-cccccccc.jsonl").string();
  EXPECT_EQ(report.Problems(),
            (std::vector<std::string>{
                ben + ":3: not a JSON object",
                ben + ":5: verb.id \"http://adlnet.gov/expapi/verbs/experienced\" is no verb of "
                      "the game",
                cleo + ":4: the last line is cut off (a write that did not finish)"}));
}

TEST_F(ClassReportTest, LinesThatAreNoStatementOfTheGameAreNamedAndLeftOut) {
  const nlohmann::json good = nlohmann::json::parse(Level("Ana", 1, 2, true));
  // Returns the good statement with one place altered: a null value removes the key, and any other
  // value replaces it. Working on a copy keeps the changes of one case out of the next.
  auto changed = [&good](const nlohmann::json::json_pointer& at, const nlohmann::json& value) {
    nlohmann::json line = good;
    if (value.is_null())
      line[at.parent_pointer()].erase(at.back());
    else
      line[at] = value;
    return line.dump();
  };
  using P = nlohmann::json::json_pointer;
  // Each case has a single defect, paired with a piece of the message it must give. The id ending
  // in 1x checks that a number followed by other characters is refused, and 2.5 that a score is
  // not rounded.
  const std::pair<std::string, std::string> cases[] = {
      {"[1,2]", "not a JSON object"},
      {changed(P("/id"), nullptr), "no statement id"},
      {changed(P("/actor/account/name"), 7), "no actor account name"},
      {changed(P("/object/id"), "urn:elsewhere:1"), "is no level of the game"},
      {changed(P("/object/id"), "urn:glacium:level:1x"), "is no level of the game"},
      {changed(P("/result/score/raw"), 2.5), "no whole result.score.raw"},
      {changed(P("/result/success"), "yes"), "result.success is not true or false"},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.first);
  Write("bad.jsonl", lines);
  ClassReport report = ClassReport::Read(folder_);
  // One problem per line is required, so that problem i belongs to case i, which stands on line i
  // + 1 of the file.
  ASSERT_EQ(report.Problems().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string& problem = report.Problems()[i];
    EXPECT_NE(problem.find("bad.jsonl:" + std::to_string(i + 1) + ": "), std::string::npos)
        << problem;
    EXPECT_NE(problem.find(cases[i].second), std::string::npos) << problem;
  }
  EXPECT_EQ(report.Statements(), 0);
}

TEST_F(ClassReportTest, TheCsvKeepsATypedFormulaAsTextAndThePageEscapesNames) {
  Write("f.jsonl", {Level("=HYPERLINK(\"x\",\"y\")", 1, 1, std::nullopt),
                    Level("<b>Bo</b>", 1, 2, std::nullopt)});
  ClassReport report = ClassReport::Read(folder_);
  const std::string csv = report.Csv();
  // The apostrophe makes a spreadsheet take the cell as text. Inner quotes are doubled and the
  // cell is quoted because the name holds a comma. The surrounding line breaks pin the whole row.
  EXPECT_NE(csv.find("\r\n5b,\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\",1,1,0,0,0,0\r\n"),
            std::string::npos)
      << csv;
  EXPECT_EQ(csv.find(",=HY"), std::string::npos);
  const std::string page = report.Html();
  EXPECT_NE(page.find("<td>&lt;b&gt;Bo&lt;/b&gt;</td>"), std::string::npos);
  EXPECT_EQ(page.find("<b>Bo"), std::string::npos);
}

TEST_F(ClassReportTest, ThePageStandsAloneAndTheCsvLiesBesideIt) {
  Write("f.jsonl", {Level("Ana", 1, 2, true), Answer("Ana", 12, "Iceberg", false, 2)});
  // The caller names only the page; the CSV is expected under the same name with its own
  // extension.
  const std::filesystem::path page = folder_ / "out" / "report.html";
  std::filesystem::create_directories(page.parent_path());
  ClassReport report;
  ASSERT_EQ(ClassReport::Write(folder_, page, report), "");
  std::ifstream in(page);
  const std::string html{std::istreambuf_iterator<char>(in), {}};
  // Each of these strings would make the page fetch or run something from outside itself.
  for (const char* outside : {"<link", "<script", "src=", "url(", "@import"})
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  EXPECT_NE(html.find("@media print"), std::string::npos);
  EXPECT_NE(html.find("Iceberg (1&times;)"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "out" / "report.csv"));
  // Write answers with an empty string on success and a message otherwise, here because the folder
  // to read does not exist.
  EXPECT_NE(ClassReport::Write(folder_ / "missing", page, report), "");
}

}  // namespace
}  // namespace glacium
