// A run plays the same game whatever the rate its pictures are drawn at, whatever the process
// around it, and again from its record: the summary line is the same in each.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/child_process.h"
#include "tests/own_temp_path.h"

namespace {

namespace fs = std::filesystem;

fs::path Here() {
  return fs::path(__FILE__).parent_path();
}

std::string Command(const std::string& arguments, const std::string& prefix = "") {
  return prefix + std::string(GLACIUM_BINARY) + " " + arguments + " 2>/dev/null";
}

/// The run's summary line (its last line of standard output), or what went wrong.
std::string SummaryOf(const engine::testing_support::CommandOutput& run) {
  size_t start = run.text.rfind("{\"scene\"");
  return start == std::string::npos ? "status " + std::to_string(run.status) + ": " + run.text
                                    : run.text.substr(start);
}

std::string Summary(const std::string& arguments) {
  return SummaryOf(engine::testing_support::RunCommand(Command(arguments)));
}

/// Runs the commands side by side (they take a while each) and gives each one's summary.
std::vector<std::string> Summaries(const std::vector<std::string>& commands) {
  std::vector<FILE*> pipes;
  for (const std::string& command : commands) pipes.push_back(popen(command.c_str(), "r"));
  std::vector<std::string> summaries;
  for (FILE* pipe : pipes) {
    engine::testing_support::CommandOutput out;
    if (pipe) {
      char buffer[4096];
      while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.text.append(buffer, n);
      int status = pclose(pipe);
      out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    summaries.push_back(SummaryOf(out));
  }
  return summaries;
}

std::string ReadAll(const fs::path& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

class RepeatableRun : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  /// A settings file of its own for each run, none there yet.
  std::string FreshPrefs() { return (folder_ / ("prefs-" + std::to_string(++runs_))).string(); }

  fs::path folder_ = glacium::testing_support::OwnTempPath("repeatable_run");
  int runs_ = 0;
};

// Level 12, snowfall at its top: riders ride, bears walk and coins and fish are picked up.
TEST_F(RepeatableRun, EveryRenderRateAndEveryProcessGiveOneSummary) {
  const std::string run = "--headless --level 12 --seconds 90 --size 320x180 --seed 7 --script " +
                          (Here() / "snowfall_slider_top_small.txt").string();
  struct Case {
    const char* what;
    std::string arguments;
    std::string prefix;
  } cases[] = {
      {"1/60", " --frame-dt 0.0166666667", ""},
      {"1/120", " --frame-dt 0.0083333333", ""},
      {"0.02", " --frame-dt 0.02", ""},
      {"1/30", " --frame-dt 0.0333333333", ""},
      {"1/60 in a larger environment", " --frame-dt 0.0166666667",
       "env GLACIUM_PADDING=" + std::string(3000, 'x') + " "},
      {"1/60 writing a log", " --frame-dt 0.0166666667 --log " + (folder_ / "run.log").string(),
       ""},
  };
  std::vector<std::string> commands;
  for (const Case& c : cases)
    commands.push_back(Command(run + c.arguments + " --prefs " + FreshPrefs(), c.prefix));
  const std::vector<std::string> summaries = Summaries(commands);
  const std::string& first = summaries.front();
  ASSERT_NE(first.find("\"gameState\":\"GAMEOVER\""), std::string::npos) << first;
  EXPECT_NE(first.find("\"frames\":5400"), std::string::npos) << first;
  EXPECT_EQ(first.find("\"score\":0,"), std::string::npos) << "nothing was picked up: " << first;
  for (size_t i = 1; i < summaries.size(); ++i) EXPECT_EQ(summaries[i], first) << cases[i].what;
}

TEST_F(RepeatableRun, ARecordedRunAtUnevenTimesReplaysToTheSameSummary) {
  const fs::path record = folder_ / "run.record";
  const std::string recorded = Summary(
      "--headless --level 12 --seconds 30 --size 320x180 --frame-dt 0.0333333333 --seed 31 "
      "--script " +
      (Here() / "uneven_slider_drags.txt").string() + " --record " + record.string() + " --prefs " +
      FreshPrefs());
  ASSERT_NE(recorded.find("\"scene\":\"TestScene\""), std::string::npos) << recorded;
  const std::string text = ReadAll(record);
  EXPECT_EQ(text.rfind("# glacium-record version=", 0), 0u) << text;
  EXPECT_NE(text.find(" seed=31 size=320x180 lang=en level=12\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n30.0000 quit\n"), std::string::npos) << text;

  // Its seed, level and size come from the record; the pictures at another rate.
  const fs::path again = folder_ / "again.record";
  EXPECT_EQ(Summary("--headless --replay " + record.string() + " --record " + again.string() +
                    " --prefs " + FreshPrefs()),
            recorded);
  EXPECT_EQ(ReadAll(again), text) << "a replay plays the record's input in the same frames";
}

}  // namespace
