// glacium --describe: what the game would speak, written with its game time, one a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/child_process.h"
#include "tests/own_temp_path.h"

namespace {

using glacium::testing_support::OwnTempPath;

struct Line {
  double time;
  std::string kind;
  std::string text;
};

// Standard error is folded into the captured text, so a test can match an error message and count
// its lines whichever stream the program used.
engine::testing_support::CommandOutput RunGlacium(const std::string& arguments) {
  return engine::testing_support::RunCommand(std::string(GLACIUM_BINARY) + " " + arguments +
                                             " 2>&1");
}

/// The file's lines, each checked against the form `TIME KIND: TEXT`.
std::vector<Line> ReadDescribed(const std::filesystem::path& file) {
  // A line such as `10.02 summary: Words` splits into 10.02, summary and Words. A time without
  // exactly two decimals, another kind or an empty text does not match.
  static const std::regex form(R"((\d+\.\d\d) (summary|alert): (\S.*))");
  std::ifstream in(file);
  std::vector<Line> lines;
  std::string line;
  while (std::getline(in, line)) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(line, m, form)) << line;
    // A mismatch leaves the match empty. The test is already marked as failed by then, and
    // skipping the line keeps std::stod from being given an empty string.
    if (!m.empty()) lines.push_back({std::stod(m[1]), m[2], m[3]});
  }
  return lines;
}

class DescribeCommand : public testing::Test {
 protected:
  // The error_code overload reports a failed removal instead of throwing, so cleaning up cannot
  // end a test with an exception.
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
    std::filesystem::remove(prefs_, ignored);
  }
  // Twelve seconds cover the summaries near 0 and 10 and end before one near 20 could come. `more`
  // goes last on the command line.
  std::vector<Line> Describe(const std::string& more) {
    auto run = RunGlacium("--headless --level 1 --seconds 12 --size 320x180 --prefs " +
                          prefs_.string() + " --describe " + file_.string() + " " + more);
    EXPECT_EQ(run.status, 0) << run.text;
    return ReadDescribed(file_);
  }

  std::filesystem::path file_ = OwnTempPath("described.txt");
  std::filesystem::path prefs_ = OwnTempPath("described-prefs.json");
};

TEST_F(DescribeCommand, AShortRunWritesASummaryAtTheStartAndEveryTenSecondsWithItsAlerts) {
  // The stale line does not fit the form, so ReadDescribed would report it if the run appended to
  // the file rather than replacing it.
  std::ofstream(file_) << "a line from an earlier run\n";
  std::vector<Line> lines = Describe("");
  // Two summaries and at least one alert; stopping here also keeps lines[0] below valid.
  ASSERT_GE(lines.size(), 3u);
  std::vector<double> summaries;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind == "summary") summaries.push_back(lines[i].time);
    if (i > 0) {
      EXPECT_GE(lines[i].time, lines[i - 1].time) << lines[i].text;
    }
  }
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_LT(summaries[0], 0.1);
  EXPECT_NEAR(summaries[1] - summaries[0], 10.0, 0.05);
  EXPECT_EQ(lines[0].kind, "summary");
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(lines[0].text.rfind("The ice sheet reaches the sea", 0), 0u) << lines[0].text;
  EXPECT_NE(lines[0].text.find("62 seconds left."), std::string::npos) << lines[0].text;
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Line& line) {
    return line.kind == "alert" && line.text == "An iceberg broke off the ice.";
  }));
}

TEST_F(DescribeCommand, TheRunsLanguageIsSpoken) {
  std::vector<Line> lines = Describe("--lang de");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].text.rfind("Der Eisschild reicht bis ans Meer", 0), 0u) << lines[0].text;
  // The search is case-sensitive and also looks inside words, so a German text with "ice" in the
  // middle of a word would fail too.
  for (const Line& line : lines)
    EXPECT_EQ(line.text.find("ice"), std::string::npos) << "English in: " << line.text;
}

TEST_F(DescribeCommand, AFileThatCannotBeWrittenStopsTheRunWithOneLine) {
  const std::filesystem::path folder = OwnTempPath("described-folder");
  std::filesystem::create_directories(folder);
  // Two ways to be unwritable: the path is an existing folder, or its parent folder does not
  // exist.
  for (const std::string& path : {folder.string(), (folder / "missing" / "x.txt").string()}) {
    auto run = RunGlacium("--headless --frames 1 --describe " + path);
    EXPECT_EQ(run.status, 2) << run.text;
    EXPECT_EQ(run.text.rfind("glacium: --describe " + path + ": cannot open the file", 0), 0u)
        << run.text;
    EXPECT_EQ(std::count(run.text.begin(), run.text.end(), '\n'), 1) << run.text;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
