/*
 * Checks that Analytics::CustomEvent appends one line of JSON per event to the file given to
 * SetFile, and that a failed write returns false, logs one error and leaves no partial line. The
 * tests send events and parse the file again, while a log listener gathers errors. The file and
 * the listener are global settings, so TearDown clears both.
 */
#include "engine/platform/analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/file_size_limit.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep apart tests that run at the same time in one temp
    // directory.
    folder_ = fs::path(testing::TempDir()) /
              fmt::format("analytics-{0}-{1}-{2}", info->name(), ::getpid(), std::rand());
    // The listener captures this fixture, so it must be cleared before the fixture is destroyed.
    Log::SetListener([this](Log::Level level, const std::string& line) {
      if (level == Log::Level::ERROR) errors_.push_back(line);
    });
  }
  void TearDown() override {
    Log::SetListener({});
    Analytics::SetFile({});
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::vector<nlohmann::json> ReadEvents(const fs::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    // parse throws on text that is not whole JSON, so a torn line fails the test here.
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
  }

  fs::path folder_;
  std::vector<std::string> errors_;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithTypedValues) {
  fs::path file = folder_ / "logs" / "analytics.jsonl";  // the folder is made on demand
  Analytics::SetFile(file);
  ASSERT_TRUE(Analytics::CustomEvent("Question 4 Answered", {{"Correct Answer", true}}));
  ASSERT_TRUE(Analytics::CustomEvent(
      "Mixed", {{"int", -3}, {"float", 0.5f}, {"off", false}, {"text", "a \"quoted\"\nline"}}));
  ASSERT_TRUE(Analytics::CustomEvent("Empty", {}));

  std::vector<nlohmann::json> events = ReadEvents(file);
  // The text value holds a newline, which must be written as an escape; a raw one would split the
  // event over two lines.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["event"], "Question 4 Answered");
  EXPECT_EQ(events[0]["values"], nlohmann::json::parse(R"({"Correct Answer":true})"));

  const nlohmann::json& values = events[1]["values"];
  EXPECT_TRUE(values["int"].is_number_integer());
  EXPECT_EQ(values["int"], -3);
  EXPECT_EQ(values["float"], 0.5);
  EXPECT_TRUE(values["off"].is_boolean());
  EXPECT_EQ(values["text"], "a \"quoted\"\nline");

  EXPECT_TRUE(events[2]["values"].is_object());
  for (const nlohmann::json& event : events) {
    // UTC, ISO 8601: 2024-05-01T12:00:00Z
    ASSERT_TRUE(event["time"].is_string());
    std::string time = event["time"];
    EXPECT_EQ(time.size(), 20u) << time;
    // The date takes ten characters, so T sits at index 10; eight for the time and the Z make 20.
    EXPECT_EQ(time[10], 'T');
    EXPECT_EQ(time.back(), 'Z');
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AnalyticsTest, LaterEventsAppendToWhatIsThere) {
  fs::create_directories(folder_);
  fs::path file = folder_ / "analytics.jsonl";
  // The temporary stream closes at the end of the statement, so the line is in the file before
  // Analytics opens it.
  std::ofstream(file) << R"({"event":"earlier","time":"2020-01-01T00:00:00Z","values":{}})"
                      << "\n";
  Analytics::SetFile(file);
  ASSERT_TRUE(Analytics::CustomEvent("later", {{"n", 1}}));
  std::vector<nlohmann::json> events = ReadEvents(file);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "earlier");
  EXPECT_EQ(events[1]["event"], "later");
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenGivesOneErrorLine) {
  fs::create_directories(folder_ / "a-folder");
  std::ofstream(folder_ / "plain-file") << "x";
  // The first path needs a folder where a plain file stands; the second is itself a folder and
  // cannot be opened for writing.
  for (const fs::path& file : {folder_ / "plain-file" / "analytics.jsonl", folder_ / "a-folder"}) {
    SCOPED_TRACE(file.string());
    errors_.clear();
    Analytics::SetFile(file);
    EXPECT_FALSE(Analytics::CustomEvent("Lost", {{"n", 1}}));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Lost"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(file.string()), std::string::npos) << errors_[0];
  }
}

TEST_F(AnalyticsTest, ALinePastAFileSizeLimitIsCutBackSoTheFileKeepsWholeLines) {
  fs::create_directories(folder_);
  fs::path file = folder_ / "analytics.jsonl";
  const std::string earlier = R"({"event":"earlier","time":"2020-01-01T00:00:00Z","values":{}})";
  std::ofstream(file) << earlier << "\n";
  Analytics::SetFile(file);
  {
    // The earlier line and its newline leave room for 19 bytes, so the new line can start but not
    // finish. The inner block lifts the limit before the next event is written.
    testing_support::FileSizeLimit limit(earlier.size() + 20);
    EXPECT_FALSE(Analytics::CustomEvent("cut", {{"n", 1}}));
  }
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("only part of the line"), std::string::npos) << errors_[0];
  // The partial bytes are gone but the earlier newline stays, so the next event starts on a line
  // of its own.
  EXPECT_EQ(fs::file_size(file), earlier.size() + 1);
  ASSERT_TRUE(Analytics::CustomEvent("later", {{"n", 2}}));
  std::vector<nlohmann::json> events = ReadEvents(file);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1]["event"], "later");
}

}  // namespace
}  // namespace engine
