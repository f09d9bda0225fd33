#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/engine/child_process.h"
#include "tests/own_temp_path.h"

namespace {

struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

RunResult RunGlacium(const std::string& arguments) {
  auto run =
      engine::testing_support::RunCommand(std::string(GLACIUM_BINARY) + " " + arguments + " 2>&1");
  return {run.status, run.text};
}

TEST(CommandLine, BadArgumentsGiveOneLineAndStatusTwo) {
  struct Case {
    const char* arguments;
    const char* mentions;
  } cases[] = {
      {"--no-such-option", "--no-such-option"},
      {"--size 12x", "--size"},
      {"--size 10x10", "--size"},
      {"--size 16384x16384", "each side must be from 64 to 8192 pixels"},
      {"--size 8193x720", "each side must be from 64 to 8192 pixels"},
      {"--frames 0", "--frames"},
      {"--frames many", "--frames"},
      {"--frames 3 --seconds 2", "--seconds"},
      {"--scene Intro --level 1", "--level"},
      {"--frame-dt 5", "--frame-dt"},
      {"--renderer opengl", "--renderer"},
      {"--script /nonexistent/script.txt", "--script"},
      {"--content /nonexistent/folder", "--content"},
      {"--headless --frames 1 --scene NoSuchScene", "NoSuchScene"},
      {"--headless --frames 1 --level 999", "no level file has the id 999"},
      {"--headless --frames 1 --level 1x", "--level 1x"},
      {"--headless --frames 1 --lang xx", "--lang xx: no such language"},
      {"--headless --frames 1 --lang ../en", "--lang ../en"},
  };
  for (const Case& c : cases) {
    RunResult run = RunGlacium(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
}

TEST(CommandLine, ABrokenLevelFileStopsALevelRunWithOneLine) {
  std::filesystem::path content =
      std::filesystem::path(testing::TempDir()) / ("broken_content-" + std::to_string(getpid()));
  std::filesystem::create_directories(content / "levels");
  std::ofstream(content / "levels" / "1-broken.json") << R"({"id": 1, "meltRate": "fast"})";
  RunResult run = RunGlacium("--headless --frames 1 --level 1 --content " + content.string());
  std::filesystem::remove_all(content);
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("1-broken.json"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("meltRate"), std::string::npos) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

TEST(CommandLine, HeadlessRunEndsWithTheSummaryLine) {
  RunResult run = RunGlacium("--headless --frames 10");
  ASSERT_EQ(run.status, 0) << run.output;
  std::string last = run.output.substr(run.output.rfind('{'));
  EXPECT_EQ(last.rfind("{\"scene\":", 0), 0u) << last;
  EXPECT_NE(last.find("\"frames\":10"), std::string::npos) << last;
  EXPECT_NE(last.find("\"rates\":"), std::string::npos) << last;
}

TEST(CommandLine, AStartRemovesTheTemporariesOfSavesCutOff) {
  std::filesystem::path folder = glacium::testing_support::OwnTempPath("stale_temporaries");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const char* name : {"settings.json.tmp", "glacium-data.csv.tmp"})
    std::ofstream(folder / name) << "half a fi";
  RunResult run =
      RunGlacium("--headless --frames 1 --prefs " + (folder / "settings.json").string());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.tmp"));
  EXPECT_FALSE(std::filesystem::exists(folder / "glacium-data.csv.tmp"));
  std::filesystem::remove_all(folder);
}

TEST(CommandLine, ProgressLinesReachTheTerminalOnlyAtLogLevelInfo) {
  const std::string level = "--headless --frames 2 --size 320x180 --level 1 --prefs " +
                            (std::filesystem::path(testing::TempDir()) /
                             ("log_level-" + std::to_string(getpid()) + ".json"))
                                .string();
  RunResult quiet = RunGlacium(level);
  RunResult chatty = RunGlacium(level + " --log-level info");
  ASSERT_EQ(quiet.status, 0) << quiet.output;
  ASSERT_EQ(chatty.status, 0) << chatty.output;
  EXPECT_EQ(quiet.output.find("PENGUIN MANAGER"), std::string::npos) << quiet.output;
  EXPECT_NE(chatty.output.find("PENGUIN MANAGER"), std::string::npos) << chatty.output;
}

}  // namespace

TEST(CheckContent, TheShippedContentReadsAndExitsZero) {
  RunResult run = RunGlacium("--check-content");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("every content file reads"), std::string::npos) << run.output;
}

TEST(CheckContent, EachProblemIsOneLineNamingFileAndFieldAndTheExitIsNonZero) {
  namespace fs = std::filesystem;
  fs::path content = glacium::testing_support::OwnTempPath("check_content");
  fs::remove_all(content);
  fs::copy(fs::path(GLACIUM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  auto write = [&](const char* relative, const std::string& text) {
    std::ofstream(content / relative) << text;
  };
  write("levels/2-warming-waters.json", R"({"id": 2, "meltrate": 0.4})");
  write("snapshots/2-settled-shelf.json", std::string(3000, '[') + std::string(3000, ']'));
  write("map.json", R"({"buttons": [{"level": 1, "region": "mars", "position": [0, 0]}]})");
  fs::remove(content / "links.json");
  // A text key that the folder's English file lacks.
  std::stringstream questions;
  questions << std::ifstream(content / "quiz/questions.json").rdbuf();
  std::string renamed = questions.str();
  const std::string key = "questions.13.1.question";
  renamed.replace(renamed.find(key), key.size(), "questions.13.1.ask");
  write("quiz/questions.json", renamed);
  RunResult run = RunGlacium("--check-content " + content.string());
  EXPECT_EQ(run.status, 2) << run.output;
  const std::string expected[] = {
      (content / "levels/2-warming-waters.json").string() +
          ": $.meltrate: unknown key \"meltrate\" (did you mean \"meltRate\"?)",
      // The level that names the broken snapshot is refused with it.
      (content / "snapshots/2-settled-shelf.json").string() + ": $: not JSON: nested more than",
      (content / "map.json").string() + ": $.buttons[0].region: expected",
      (content / "links.json").string() + ": $: cannot open the file",
      (content / "quiz/questions.json").string() +
          ": $.questions[0].question: text key \"questions.13.1.ask\" is not in locale/en.json",
  };
  for (const std::string& line : expected)
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  EXPECT_EQ(run.output.find("every content file reads"), std::string::npos);
  fs::remove_all(content);
}

TEST(CheckContent, ASceneWhoseFileIsRefusedShowsTheProblemAndAWayBack) {
  namespace fs = std::filesystem;
  struct Case {
    const char* file;
    const char* text;
    const char* start;
    const char* back;
  } cases[] = {
      {"scenes/test-scene.json", R"({"sky":{"size":[1e30,1]}})", "--level 1", "\"scene\":\"Map\""},
      {"map.json", R"({"buttons":7})", "--scene Map", "\"scene\":\"MainMenu\""},
      {"shop.json", R"({"penguinShop":[]})", "--scene PenguinShop", "\"scene\":\"Map\""},
  };
  fs::path root = glacium::testing_support::OwnTempPath("refused_scene");
  fs::path script = root / "back.txt";
  for (const Case& c : cases) {
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(GLACIUM_SOURCE_DIR) / "content", root / "content",
             fs::copy_options::recursive);
    std::ofstream(root / "content" / c.file) << c.text;
    std::ofstream(script) << "1.0 click ContentProblemBack\n";
    RunResult run = RunGlacium(std::string("--headless --seconds 2 --size 320x180 ") + c.start +
                               " --content " + (root / "content").string() + " --prefs " +
                               (root / "prefs.json").string() + " --script " + script.string());
    EXPECT_EQ(run.status, 0) << c.file << "\n" << run.output;
    // The refusal is in the log, naming the file; the button took the player back.
    EXPECT_NE(run.output.find(std::string("error: ") + (root / "content" / c.file).string()),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(c.back), std::string::npos) << c.file << "\n" << run.output;
  }
  fs::remove_all(root);
}

// A content folder with a locale folder of its own shows its texts from there; one without
// it shows the game's. A broken English file there is named in the log, and the run goes on.
TEST(CommandLine, AContentFolderWithItsOwnTextsIsReadFromThem) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(testing::TempDir()) / ("own_texts-" + std::to_string(getpid()));
  for (bool ownTexts : {true, false}) {
    SCOPED_TRACE(ownTexts);
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(GLACIUM_SOURCE_DIR) / "content", root / "content",
             fs::copy_options::recursive);
    fs::path english = root / "content" / "locale" / "en.json";
    if (ownTexts)
      std::ofstream(english) << "[]";
    else
      fs::remove_all(english.parent_path());
    // The first level's tutorial bubble looks up its text in its first frames.
    RunResult run =
        RunGlacium("--headless --frames 3 --size 320x180 --level 1 --content " +
                   (root / "content").string() + " --prefs " + (root / "prefs.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    if (ownTexts)
      EXPECT_NE(run.output.find("error: " + english.string()), std::string::npos) << run.output;
    else
      EXPECT_EQ(run.output.find("en.json"), std::string::npos) << run.output;
  }
  fs::remove_all(root);
}

TEST(Monkey, RandomInputOverEveryScenePrintsNoErrorAndEndsNormally) {
  std::string prefs = testing::TempDir() + "monkey_prefs-" + std::to_string(getpid()) + ".json";
  std::filesystem::remove(prefs);
  // Six seconds a scene: enough for one visit to each of them and a few random presses each.
  RunResult run = RunGlacium(
      "--headless --monkey 11 --seconds 40 --size 320x180 --log-level info --prefs " + prefs);
  EXPECT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  std::set<std::string> visited;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
    EXPECT_EQ(line.find("runtime error"), std::string::npos) << line;  // UBSan
    EXPECT_EQ(line.find("Sanitizer"), std::string::npos) << line;
    if (line.rfind("MONKEY: loading scene ", 0) == 0) visited.insert(line);
  }
  EXPECT_GE(visited.size(), 6u) << run.output;
  EXPECT_NE(run.output.find("{\"scene\":"), std::string::npos) << run.output;
  std::filesystem::remove(prefs);
}
