// Headless runs of a quiz level: from the map into the first Antarctic quiz, every question
// answered by a click (or by keys alone), up to the result panel with the level's points and stars
// stored; and a broken questions file, which keeps the quiz from starting.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/settings_store.h"
#include "quiz/questions_file.h"

#include "tests/engine/child_process.h"

namespace {

namespace fs = std::filesystem;

// The number is also written out in the --level 13 arguments, in the Points13 and Stars13 keys and
// in the broken questions file below, so a change here has to be carried to those places.
constexpr int QUIZ_LEVEL = 13;

struct RunResult {
  int status = -1;
  std::string output;  // standard output only
};

// Drops standard error, so that the output holds nothing but what the game prints on standard
// output and can be parsed whole as one JSON object.
RunResult RunGlacium(const std::string& arguments) {
  auto run = engine::testing_support::RunCommand(std::string(GLACIUM_BINARY) + " " + arguments +
                                                 " 2>/dev/null");
  return {run.status, run.text};
}

// A file that cannot be opened gives an empty text instead of an error, so a missing analytics
// file shows up below as zero lines, and a missing log as a text that does not hold the message.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class QuizScenario : public testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { fs::remove_all(folder_); }

  /// An empty folder for the run, holding a settings file.
  void Fresh() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs of other checkouts on the same machine apart.
    folder_ = fs::path(testing::TempDir()) /
              ("quiz-scenario-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    // What an earlier case left behind has to go: its stored points and stars would be added to
    // the totals of the next run, and the totals are checked exactly.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    prefs_ = folder_ / "settings.json";
    // Enough stars for every level of the map.
    std::ofstream(prefs_) << R"({"version":1,"int":{"Stars":40},"float":{}})";
  }

  /// A copy of the shipped content to change.
  fs::path CopyContent() {
    // The copy lies inside the run's folder, so the tests can rewrite it without touching the
    // shipped files, and it disappears with the next Fresh() or TearDown().
    fs::path content = folder_ / "content";
    fs::copy(fs::path(GLACIUM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    return content;
  }

  fs::path folder_;
  fs::path prefs_;
};

TEST_F(QuizScenario, APlayerAnswersAQuizFromTheMapToTheResultAndItsPointsAndStarsAreStored) {
  struct Case {
    const char* name;
    bool everyAnswerRight;
    const char* start;
    const char* script;
  };
  // The first two cases play the same script and differ only in the content, while the last two
  // skip the map and start in the level itself.
  const Case cases[] = {
      {"from the map", false, "--scene Map", "quiz_map_to_result.script"},
      {"from the map, every answer right", true, "--scene Map", "quiz_map_to_result.script"},
      {"from the command line", false, "--level 13", "quiz_answers.script"},
      {"by keys alone", false, "--level 13", "quiz_by_keys.script"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    fs::path content = fs::path(GLACIUM_SOURCE_DIR) / "content";
    // With all three answers of a question marked right, it no longer matters which one the script
    // clicks, so this case must reach the full score.
    if (c.everyAnswerRight) {
      content = CopyContent();
      fs::path file = content / glacium::QuestionsFile::RELATIVE_PATH;
      // The ordered variant keeps the keys in the order of the file. The reading stream is a
      // temporary that is gone after this statement, before the same file is opened for writing.
      nlohmann::ordered_json questions = nlohmann::ordered_json::parse(std::ifstream(file));
      for (auto& question : questions["questions"])
        for (const char* key : {"answer1", "answer2", "answer3"}) question[key]["isCorrect"] = true;
      std::ofstream(file) << questions.dump(2);
    }
    fs::path analytics = folder_ / "analytics.jsonl";
    // The seed is fixed and each case has its own settings, analytics and content paths. The
    // scripts are looked up beside this source file, whatever the working directory is.
    RunResult run =
        RunGlacium("--headless --size 320x180 --seconds 10 --seed 5 --prefs " + prefs_.string() +
                   " --analytics " + analytics.string() + " --content " + content.string() + " " +
                   c.start + " --script " + (fs::path(__FILE__).parent_path() / c.script).string());
    // With exceptions turned off, unreadable output becomes a discarded value, so the assertion
    // below fails and shows the output instead of the parser throwing.
    nlohmann::json summary = nlohmann::json::parse(run.output, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << run.output;
    EXPECT_EQ(summary["scene"], "QuizGUI") << run.output;
    EXPECT_EQ(summary["gameState"], "GAMEOVER") << run.output;

    // One event per question, easiest first, and the score is what the right ones were worth.
    std::vector<glacium::Question> asked;
    for (const glacium::Question& question :
         glacium::QuestionsFile::Read((content / glacium::QuestionsFile::RELATIVE_PATH).string())
             .questions)
      if (question.level == QUIZ_LEVEL) asked.push_back(question);
    // The sort is stable, so questions of equal difficulty stay in file order: difficulties 2, 1,
    // 2 become 1, 2, 2 with the two twos still in their first order. The events are compared by
    // position, so ties matter.
    std::stable_sort(asked.begin(), asked.end(),
                     [](const auto& a, const auto& b) { return a.difficulty < b.difficulty; });
    std::vector<std::string> lines;
    std::istringstream events(ReadAll(analytics));
    for (std::string line; std::getline(events, line);) lines.push_back(line);
    // Has to stop the test on a mismatch, because the loop below uses the index of a line to reach
    // into the asked questions.
    ASSERT_EQ(lines.size(), asked.size()) << ReadAll(analytics);
    int earned = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      nlohmann::json event = nlohmann::json::parse(lines[i]);
      EXPECT_EQ(event["event"], "Question " + std::to_string(asked[i].ID) + " Answered");
      // Adds up what the game reported as right, so the test need not know which answers the
      // script hits. If questions worth 1, 2 and 3 were asked and the second was missed, the sum
      // would be 4.
      if (event["values"]["Correct Answer"] == true) earned += asked[i].difficulty;
    }
    EXPECT_EQ(summary["score"], earned);
    if (c.everyAnswerRight) {
      EXPECT_EQ(summary["stars"], 3);
    }

    // Opened only after the game process has ended, so it reads what really reached the disk. The
    // default of -1 tells a key that was never written from a stored 0.
    engine::SettingsStore saved(prefs_);
    EXPECT_EQ(saved.GetInt("Points13", -1), earned) << ReadAll(prefs_);
    // The settings file began without a Points entry, so the total equals what this one level
    // earned.
    EXPECT_EQ(saved.GetInt("Points", -1), earned) << ReadAll(prefs_);
    int stars = summary["stars"];
    // A run without stars leaves open whether the level's own key is written, so it is checked
    // only above zero.
    if (stars > 0) {
      EXPECT_EQ(saved.GetInt("Stars13", -1), stars) << ReadAll(prefs_);
    }
    // The total grows from the 40 stars that Fresh() wrote: a result of 3 stars must leave 43.
    EXPECT_EQ(saved.GetInt("Stars", -1), 40 + stars) << ReadAll(prefs_);
  }
}

TEST_F(QuizScenario, ABrokenQuestionsFileKeepsThePlayerOnTheMap) {
  fs::path content = CopyContent();
  std::ofstream(content / glacium::QuestionsFile::RELATIVE_PATH)
      << R"({"questions":[{"level":13,"ID":1,"difficulty":"hard","question":"?"}]})";
  fs::path script = folder_ / "go.script";
  // No --seconds is passed to this run; the script itself asks to quit at 1.0, after both clicks
  // have had time to act.
  std::ofstream(script) << "0.2 click Level 13\n0.4 click Go\n1.0 quit\n";
  fs::path log = folder_ / "run.log";
  RunResult run = RunGlacium("--headless --size 320x180 --prefs " + prefs_.string() +
                             " --content " + content.string() + " --log " + log.string() +
                             " --scene Map --script " + script.string());
  nlohmann::json summary = nlohmann::json::parse(run.output, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << run.output;
  EXPECT_EQ(summary["scene"], "Map") << run.output;
  std::string lines = ReadAll(log);
  // The message must name the file, the path to the value and the type expected there, since the
  // file above gives the difficulty as a text.
  EXPECT_NE(lines.find("questions.json: $.questions[0].difficulty: expected an integer"),
            std::string::npos)
      << lines;

  // Started from the command line, the level is refused with that line and status 2.
  std::string command = std::string(GLACIUM_BINARY) + " --headless --frames 1 --level 13 " +
                        "--prefs " + prefs_.string() + " --content " + content.string() + " 2>&1";
  // RunGlacium() throws standard error away, so this command merges both streams and is read
  // through its own pipe.
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  // Reads up to the end of the stream before closing, so the child cannot block on a full pipe.
  // The character is held as an int to keep EOF apart from a byte of 0xff.
  for (int ch; (ch = std::fgetc(pipe)) != EOF;) output += char(ch);
  int status = pclose(pipe);
  // A process ended by a signal has no exit code and counts as -1, which cannot pass for the
  // expected 2.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << output;
  EXPECT_NE(output.find("--level 13: "), std::string::npos) << output;
  EXPECT_NE(output.find("$.questions[0].difficulty"), std::string::npos) << output;
  // One newline over both streams together means that the refusal is the only line printed.
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

}  // namespace
