/*
 * Shared fixture for tests that run ResultsRecorder against real folders. SetUp points the
 * recorder's queue into a scratch folder and collects error log lines in errors_; TearDown undoes
 * both, because recorder and log are reached through static calls and their state would carry over
 * into the next test. The helpers make a level play, read back what reached a results folder and
 * show what still waits in the queue.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "records/line_file.h"
#include "records/results_recorder.h"
#include "tests/own_temp_path.h"

namespace glacium {

/// A scratch folder with a data folder for the queue and a class results folder, and the
/// recorder pointed at them.
class RecordsTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The test's name is part of the path, so tests of this fixture do not share a folder.
    root_ = testing_support::OwnTempPath(std::string("records-") + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(ClassFolder());
    ResultsRecorder::SetQueueFile(root_ / "data" / "results-queue.jsonl");
    // The listener holds a pointer to this fixture, so TearDown must remove it before the fixture
    // is destroyed.
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      if (level == engine::Log::Level::ERROR) errors_.push_back(line);
    });
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    // The lesson is ended before its queue file is taken away and its folders are deleted.
    ResultsRecorder::Stop();
    ResultsRecorder::SetQueueFile({});
    engine::Log::SetListener({});
    engine::Log::SetQuiet(false);
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path ClassFolder() const { return root_ / "class"; }

  // Points follow the stars, so the default of 2 stars gives 20 points. The goal is not set here;
  // a test that needs one sets it on the returned play.
  static Statement::LevelPlay Play(int levelId, int stars = 2) {
    Statement::LevelPlay play;
    play.levelId = levelId;
    play.levelName = "Level " + std::to_string(levelId);
    play.points = 10 * stars;
    play.stars = stars;
    play.seconds = 62.0;
    play.language = "en";
    return play;
  }

  /// Every line of every results file in `folder`, parsed; a line that is not JSON fails.
  static std::vector<nlohmann::json> Statements(const std::filesystem::path& folder) {
    std::vector<nlohmann::json> found;
    // A folder that is not there gives no statements and no failure, so tests can also ask about
    // one that was pulled away.
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".jsonl") continue;
      LineFile::Contents contents = LineFile::Read(entry.path());
      EXPECT_FALSE(contents.tornTail) << entry.path();
      for (const std::string& line : contents.lines) {
        // Parsing without exceptions gives a discarded value for bad JSON, which then fails the
        // check for an object below.
        nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << entry.path() << ": " << line;
        found.push_back(parsed);
      }
    }
    return found;
  }
  /// How often each level id was recorded as completed in `folder`.
  static std::map<std::string, int> CompletedCounts(const std::filesystem::path& folder) {
    // Counting goes by object id and ignores the verb, so an answered question is counted as well,
    // under its question id.
    std::map<std::string, int> counts;
    for (const nlohmann::json& statement : Statements(folder))
      ++counts[statement["object"]["id"].get<std::string>()];
    return counts;
  }
  std::vector<std::string> QueueLines() const {
    return LineFile::Read(ResultsRecorder::QueueFile()).lines;
  }

  std::filesystem::path root_;
  std::vector<std::string> errors_;
};

}  // namespace glacium
