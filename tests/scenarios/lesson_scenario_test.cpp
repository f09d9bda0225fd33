// A lesson played headless from the command line to its end, the way a class starts one.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path Here() {
  return fs::path(__FILE__).parent_path();
}

/// The game's run summary, the first line it writes to standard output.
nlohmann::json Summary(const std::string& arguments) {
  std::string command = std::string(GLACIUM_BINARY) + " " + arguments + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string line;
  for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF && c != '\n';) line += char(c);
  return nlohmann::json::parse(line, nullptr, false);
}

class LessonScenario : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) / ("lesson-scenario-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The lesson goes against the map's order, and its rates are none the levels have; with no
    // slider shown the rates stay as the lesson starts them.
    std::ofstream(folder_ / "lesson.json") << R"({"title":"Two shelves","levels":[
        {"level":2,"controls":[]},
        {"level":1,"snowfall":3.0,"oceanMelt":0.5,"controls":[],"labels":false}]})";
  }
  void TearDown() override { fs::remove_all(folder_); }

  /// The lesson played by the script for `seconds`, from a fresh settings file.
  nlohmann::json Play(double seconds) {
    fs::remove(folder_ / "settings.json");
    return Summary("--headless --size 320x180 --frame-dt 0.05 --seconds " +
                   std::to_string(seconds) + " --prefs " + (folder_ / "settings.json").string() +
                   " --lesson " + (folder_ / "lesson.json").string() + " --script " +
                   (Here() / "lesson_played_through.script").string());
  }

  fs::path folder_;
};

TEST_F(LessonScenario, NextGoesOnInTheLessonsOrderWithItsRatesAndTheLastLevelLeadsToTheMap) {
  // Into the second level: Next went to level 1, not to level 3 after 2 on the map, and without
  // a star from level 2.
  nlohmann::json second = Play(80.0);
  ASSERT_TRUE(second.is_object()) << second;
  EXPECT_EQ(second["scene"], "TestScene") << second;
  EXPECT_EQ(second["gameState"], "INGAME") << second;
  EXPECT_NEAR(second["rates"]["snowfall"].get<double>(), 3.0, 1e-4) << second;
  EXPECT_NEAR(second["rates"]["oceanMelt"].get<double>(), 0.5, 1e-4) << second;

  nlohmann::json end = Play(140.0);
  ASSERT_TRUE(end.is_object()) << end;
  EXPECT_EQ(end["scene"], "Map") << end;
}

TEST(LessonCommandLine, ABadLessonIsRefusedWithItsFieldAndACheckSaysWhetherItReads) {
  const fs::path folder =
      fs::path(testing::TempDir()) / ("lesson-command-line-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path bad = folder / "bad.json";
  std::ofstream(bad) << R"({"title":"Bad","levels":[{"level":999}]})";
  const std::string binary = GLACIUM_BINARY;
  const std::string quiet = " >/dev/null 2>&1";
  EXPECT_EQ(
      WEXITSTATUS(std::system((binary + " --headless --frames 1 --prefs " +
                               (folder / "s.json").string() + " --lesson " + bad.string() + quiet)
                                  .c_str())),
      2);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      popen((binary + " --check-lesson " + bad.string()).c_str(), "r"), pclose);
  std::string out;
  for (int c; (c = std::fgetc(pipe.get())) != EOF;) out += char(c);
  EXPECT_EQ(out, bad.string() + ": $.levels[0].level: no level has the id 999\n");
  EXPECT_EQ(WEXITSTATUS(std::system((binary + " --check-lesson " + GLACIUM_SOURCE_DIR +
                                     "/content/lessons/marine-ice-sheet.json" + quiet)
                                        .c_str())),
            0);
  fs::remove_all(folder);
}

}  // namespace
