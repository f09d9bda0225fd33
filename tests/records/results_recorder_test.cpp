/*
 * Tests ResultsRecorder from start to stop: a lesson is started with a folder, class and player,
 * then statements go to that folder, or into the queue file while it cannot be reached. The queue
 * is emptied when a later statement is recorded or the next lesson starts. The tests take folders
 * away, change lessons and kill a recording process, and check each time that every statement
 * arrives exactly once. They rely on RecordsTest to reset the recorder's static state between
 * them.
 */
#include "records/results_recorder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <set>

#include "tests/records/records_fixture.h"

namespace glacium {
namespace {

using ResultsRecorderTest = RecordsTest;

TEST_F(ResultsRecorderTest, NothingIsWrittenUnlessALessonStartsIt) {
  // Without a lesson both calls must do nothing at all, not even create the queue file. The same
  // holds again after Stop.
  ResultsRecorder::LevelPlayed(Play(1));
  ResultsRecorder::QuizAnswered({});
  EXPECT_FALSE(std::filesystem::exists(ResultsRecorder::QueueFile()));
  EXPECT_TRUE(Statements(ClassFolder()).empty());
  ASSERT_TRUE(ResultsRecorder::Start(ClassFolder(), "5b", "Mia"));
  ResultsRecorder::Stop();
  ResultsRecorder::LevelPlayed(Play(1));
  EXPECT_TRUE(Statements(ClassFolder()).empty());
}

TEST_F(ResultsRecorderTest, AStartWithoutAFolderClassOrNameIsRefused) {
  // The field named is the text the error message must contain. Blanks, tabs and newlines alone
  // count as empty.
  const struct {
    std::filesystem::path folder;
    std::string classCode, player, named;
  } cases[] = {
      {"", "5b", "Mia", "results folder"},
      {"class", "  ", "Mia", "class code"},
      {"class", "5b", "\t\n", "player name"},
  };
  for (const auto& c : cases) {
    // Errors gather over the whole test, so they are cleared to let each case be checked for
    // exactly one.
    errors_.clear();
    EXPECT_FALSE(ResultsRecorder::Start(c.folder, c.classCode, c.player)) << c.named;
    EXPECT_FALSE(ResultsRecorder::Active());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(c.named), std::string::npos) << errors_[0];
  }
}

TEST_F(ResultsRecorderTest, EachPlayerAndDayHasAFileOfThisPcsOwnWithTheNameAsGiven) {
  ASSERT_TRUE(ResultsRecorder::Start(ClassFolder(), " 5b ", "Mia Lund"));
  ResultsRecorder::LevelPlayed(Play(1));
  // A second Start without a Stop changes the player, and later plays go to Ola's file.
  ResultsRecorder::Start(ClassFolder(), "5b", "Ola");
  ResultsRecorder::LevelPlayed(Play(2));
  ResultsRecorder::LevelPlayed(Play(3));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ClassFolder()))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order; sorted, Mia's file comes before Ola's.
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  const std::string pc = ResultsRecorder::PcId();
  EXPECT_EQ(pc.size(), 8u);
  EXPECT_TRUE(names[0].starts_with("5b-Mia_Lund-")) << names[0];
  EXPECT_TRUE(names[0].ends_with("-" + pc + ".jsonl")) << names[0];
  EXPECT_TRUE(names[1].starts_with("5b-Ola-")) << names[1];
  const std::vector<nlohmann::json> all = Statements(ClassFolder());
  std::set<std::string> actors;
  for (const nlohmann::json& s : all) actors.insert(s["actor"]["account"]["name"]);
  // The file name has an underscore for the space, but the statement keeps the name as typed. Only
  // the blanks around the class code are trimmed.
  EXPECT_EQ(actors, (std::set<std::string>{"5b/Mia Lund", "5b/Ola"}));
  EXPECT_TRUE(QueueLines().empty());
  EXPECT_FALSE(ResultsRecorder::Waiting());
}

TEST_F(ResultsRecorderTest, AFolderThatGoesAwayAndComesBackGetsEveryStatementOnce) {
  ASSERT_TRUE(ResultsRecorder::Start(ClassFolder(), "5b", "Mia"));
  ResultsRecorder::LevelPlayed(Play(1));
  const std::filesystem::path away = root_ / "pulled";
  // Renaming makes the folder vanish with level 1 already in it, so that statement is there again
  // when the folder returns and must not be doubled.
  std::filesystem::rename(ClassFolder(), away);
  ResultsRecorder::LevelPlayed(Play(2));
  ResultsRecorder::QuizAnswered({13, 12, "Q?", "A", true, 1, "en"});
  EXPECT_TRUE(ResultsRecorder::Waiting());
  EXPECT_EQ(QueueLines().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(ClassFolder())) << "a folder of its own was made";
  std::filesystem::rename(away, ClassFolder());
  // Nothing watches for the folder in this test: recording level 3 is what sends the two waiting
  // statements along.
  ResultsRecorder::LevelPlayed(Play(3));
  EXPECT_FALSE(ResultsRecorder::Waiting());
  EXPECT_TRUE(QueueLines().empty());
  EXPECT_EQ(CompletedCounts(ClassFolder()),
            (std::map<std::string, int>{{"urn:glacium:level:1", 1},
                                        {"urn:glacium:level:2", 1},
                                        {"urn:glacium:level:3", 1},
                                        {"urn:glacium:question:12", 1}}));
}

TEST_F(ResultsRecorderTest, WhatWaitsGoesToItsOwnLessonsFolderAtTheNextStart) {
  // Start accepts a folder that is missing at the moment; the lesson then records into the queue.
  ASSERT_TRUE(ResultsRecorder::Start(root_ / "missing", "5b", "Mia"));
  ResultsRecorder::LevelPlayed(Play(1));
  EXPECT_TRUE(ResultsRecorder::Waiting());
  // Stop does not drop what waits. The queue keeps the statement together with the folder it is
  // meant for.
  ResultsRecorder::Stop();
  std::filesystem::create_directories(root_ / "missing");
  // A later lesson names another folder; the earlier statement still goes where its lesson said.
  ASSERT_TRUE(ResultsRecorder::Start(ClassFolder(), "6a", "Mia"));
  EXPECT_FALSE(ResultsRecorder::Waiting());
  EXPECT_EQ(CompletedCounts(root_ / "missing").size(), 1u);
  EXPECT_TRUE(Statements(ClassFolder()).empty());
}

// A child process records levels 0, 1, 2... and reports each one the recorder has returned from
// on a pipe; it is killed at a random moment, in the middle of a write or between writes. After
// the next start every reported level is in the folder exactly once, and nothing is there twice
// or torn.
TEST_F(ResultsRecorderTest, AGameKilledAtAnyMomentLosesNoStatementAndCountsNoneTwice) {
  constexpr int TRIALS = 40;
  // The fixed seed gives the same series of delays in each run, though where a kill lands still
  // depends on timing.
  std::mt19937 random(20270102u);
  std::uniform_int_distribution<int> killAfterMicroseconds(0, 40000);
  for (int trial = 0; trial < TRIALS; ++trial) {
    // Folder and queue are cleared for every trial, since the child counts its levels from 0 each
    // time.
    std::filesystem::remove_all(ClassFolder());
    std::filesystem::create_directories(ClassFolder());
    std::filesystem::remove(ResultsRecorder::QueueFile());
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child stays in its loop until it is killed or the pipe fails, so it does not run on into
    // the checks below.
    if (child == 0) {
      ::close(pipeEnds[0]);
      ResultsRecorder::Start(ClassFolder(), "5b", "Mia");
      for (int level = 0;; ++level) {
        // The level is reported only after LevelPlayed has returned, so a number in the pipe
        // stands for a statement the recorder must not lose.
        ResultsRecorder::LevelPlayed(Play(level));
        if (::write(pipeEnds[1], &level, sizeof level) != sizeof level) ::_exit(1);
      }
    }
    ::close(pipeEnds[1]);
    ::usleep(useconds_t(killAfterMicroseconds(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Stays -1 if the kill came before the first report; then no level is required and at most one
    // may be present.
    int reported = -1;
    // Reads until the pipe is empty and closed. That end is reached only because the parent has
    // closed its own writing end and the child is dead; otherwise the read would wait forever.
    for (int level; ::read(pipeEnds[0], &level, sizeof level) == sizeof level;) reported = level;
    ::close(pipeEnds[0]);

    // This start has to deliver whatever the killed process left in the queue, which the following
    // checks depend on.
    ASSERT_TRUE(ResultsRecorder::Start(ClassFolder(), "5b", "Mia")) << "trial " << trial;
    EXPECT_FALSE(ResultsRecorder::Waiting()) << "trial " << trial;
    std::set<std::string> ids;
    std::map<std::string, int> counts;
    for (const nlohmann::json& s : Statements(ClassFolder())) {
      // Ids are compared as well as levels, so a line copied twice is caught directly.
      EXPECT_TRUE(ids.insert(s["id"].get<std::string>()).second) << "trial " << trial;
      ++counts[s["object"]["id"].get<std::string>()];
    }
    // With 4 as the last report, levels 0 to 4 must be there once each. A sixth, level 5, may have
    // been saved without being reported, which gives the limit of reported + 2.
    for (int level = 0; level <= reported; ++level)
      EXPECT_EQ(counts[Statement::LevelIri(level)], 1) << "trial " << trial << ", level " << level;
    // At most the one being recorded as the kill came, beyond those reported.
    EXPECT_LE(int(counts.size()), reported + 2) << "trial " << trial;
    for (const auto& [level, count] : counts) EXPECT_EQ(count, 1) << level;
    EXPECT_TRUE(QueueLines().empty()) << "trial " << trial;
    ResultsRecorder::Stop();
  }
}

}  // namespace
}  // namespace glacium
