/*
 * Runs the game's program as a child process and judges it from outside, by its exit status and
 * the text it prints. A test prepares arguments and, where needed, a temporary folder of content,
 * scripts, records or preferences, passes them to RunGlacium and searches the output it returns.
 * Refused arguments and broken content are expected to give status 2, while a problem met during
 * play is logged and the run still ends with 0. The content tests damage a copy of the shipped
 * folder, so wording, file names and the order of entries in the shipped content matter to them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/child_process.h"
#include "tests/own_temp_path.h"

namespace {

struct RunResult {
  // No exit status is negative, so a result that was never filled cannot pass for a finished run.
  int status = -1;
  std::string output;  // standard output and standard error together
};

/// `environment` is a list of NAME=value words set for the run alone.
RunResult RunGlacium(const std::string& arguments, const std::string& environment = "") {
  // With "HOME=/tmp/x" the command starts "env HOME=/tmp/x", so the variable reaches the child and
  // the test's own environment stays as it was.
  const std::string prefix = environment.empty() ? "" : "env " + environment + " ";
  // The words are joined unquoted, so the shell splits them: a caller quotes what needs it, as the
  // empty --lang case does. Standard error is redirected into standard output, so the line counts
  // in the tests cover both.
  auto run = engine::testing_support::RunCommand(prefix + std::string(GLACIUM_BINARY) + " " +
                                                 arguments + " 2>&1");
  return {run.status, run.text};
}

// A row passes when its text occurs anywhere in the message, so the table fixes the option or
// reason named and not the full wording. The rows on scene names, level ids and languages add
// --headless --frames 1, so a run accepted by mistake still ends after one frame.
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
      {"--headless --frames 1 --lang ../en", "--lang ../en: expected a language code"},
      {"--headless --frames 1 --lang \"\"", "--lang \"\": expected a language code"},
  };
  for (const Case& c : cases) {
    RunResult run = RunGlacium(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.arguments << "\n" << run.output;
    // Counting newlines catches a second message or a usage text, which would give 2 or more, and
    // also a message without its final newline, which would give 0.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
}

TEST(CommandLine, ABrokenLevelFileStopsALevelRunWithOneLine) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folders.
  std::filesystem::path content =
      std::filesystem::path(testing::TempDir()) / ("broken_content-" + std::to_string(getpid()));
  std::filesystem::create_directories(content / "levels");
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before the child reads it. The text is valid JSON; its fault is a word where the melt
  // rate is expected.
  std::ofstream(content / "levels" / "1-broken.json") << R"({"id": 1, "meltRate": "fast"})";
  RunResult run = RunGlacium("--headless --frames 1 --level 1 --content " + content.string());
  // The output is already held in memory, so the folder can go before the checks and is removed
  // even when they fail.
  std::filesystem::remove_all(content);
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("1-broken.json"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("meltRate"), std::string::npos) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

TEST(CommandLine, ALanguageWhoseFileIsRefusedIsNamedWithTheFilesFault) {
  std::filesystem::path content =
      std::filesystem::path(testing::TempDir()) / ("refused_language-" + std::to_string(getpid()));
  std::filesystem::create_directories(content / "locale");
  // English is whole, so the only fault in this folder is the German file's.
  std::ofstream(content / "locale" / "en.json") << R"({"menu":{"play":"Play"}})";
  // The text stops inside a string, which makes it a parse error and not merely a missing key.
  std::ofstream(content / "locale" / "de.json") << R"({"menu":{"play":"Spie)";
  RunResult run = RunGlacium("--headless --frames 1 --lang de --content " + content.string());
  std::filesystem::remove_all(content);
  EXPECT_EQ(run.status, 2) << run.output;
  // The expected line joins the option as typed, the full path of the file and the JSON path $,
  // which stands for the whole document.
  EXPECT_NE(run.output.find("--lang de: " + (content / "locale" / "de.json").string() +
                            ": $: parse error"),
            std::string::npos)
      << run.output;
  // A language whose file exists but cannot be read must not be reported like one that has no
  // file, as "--lang xx" is in the table of bad arguments.
  EXPECT_EQ(run.output.find("no such language"), std::string::npos) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

// The header line of a record is checked before its events: the rows with ":1:" have a fault in
// the header, while the unknown verb sits below a good header and is reported as ":2:".
TEST(CommandLine, ABadRecordOrReplayFileGivesOneLineNamingFileAndLine) {
  const std::filesystem::path folder = glacium::testing_support::OwnTempPath("replay_files");
  std::filesystem::create_directories(folder);
  struct Case {
    const char* text;  // of the --replay file; null for a --record that cannot be written
    const char* mentions;
  } cases[] = {
      {"0.5 mouse-down 10 10\n", ":1: not a record of glacium --record"},
      {"# glacium-record version=1.0.0 level=1\n", ":1: the record names no seed"},
      {"# glacium-record seed=-3\n", ":1: seed=-3: expected a whole number"},
      {"# glacium-record seed=1 size=10x10\n", ":1: size=10x10: each side must be"},
      {"# glacium-record seed=1 colour=red\n", ":1: colour=red: unknown field"},
      {"# glacium-record seed=1 level=1 scene=Map\n", ":1: the record names both"},
      {"# glacium-record seed=1\n0.5 wave\n", ":2: unknown verb"},
      {"# glacium-record seed=1 level=999\n", "no level file has the id 999"},
      {"# glacium-record seed=1 scene=Nowhere\n", ":1: scene=Nowhere: no scene of that name"},
      {nullptr, "--record"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter rises before use, so the files are case-1, case-2 and so on, and a file is not
    // overwritten by a later row.
    std::filesystem::path file = folder / ("case-" + std::to_string(++n));
    std::string arguments;
    if (c.text) {
      std::ofstream(file) << c.text;
      arguments = "--headless --replay " + file.string();
    } else {
      // The folders "no" and "such" are not created, so the record file cannot be opened for
      // writing.
      arguments = "--headless --frames 1 --record " + (folder / "no" / "such" / "folder").string();
    }
    RunResult run = RunGlacium(arguments);
    EXPECT_EQ(run.status, 2) << arguments << "\n" << run.output;
    // The row with null text wrote no replay file, so there is no file name to look for.
    if (c.text) {
      EXPECT_NE(run.output.find(file.string()), std::string::npos) << run.output;
    }
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.mentions << "\n" << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
  // A replay takes its seed and start from the record, not from the command line.
  std::ofstream(folder / "good") << "# glacium-record seed=1\n";
  // The record is a good one, so the refusal has to come from the added option. __FILE__ is a
  // string literal and joins the one before it, which makes "--script " and the path of this
  // source a single argument string.
  for (const char* clash : {"--seed 2", "--level 1", "--size 320x180", "--script " __FILE__})
    EXPECT_EQ(RunGlacium("--headless --replay " + (folder / "good").string() + " " + clash).status,
              2)
        << clash;
  EXPECT_EQ(RunGlacium("--replay " + (folder / "good").string()).status, 2) << "not headless";
  std::filesystem::remove_all(folder);
}

// A script that clicks a missing widget logs an error but does not fail the run, hence status 0.
// The line carries the seed and the record's path, which is what someone needs to play the same
// run again.
TEST(CommandLine, ErrorLinesNameTheSeedAndTheRecord) {
  const std::filesystem::path folder = glacium::testing_support::OwnTempPath("error_seed");
  std::filesystem::create_directories(folder);
  // The click comes at 0.1 seconds, well inside the half second that the run lasts.
  std::ofstream(folder / "click.txt") << "0.1 click NoSuchWidget\n";
  const std::string record = (folder / "run.record").string();
  // The seed is given so that the expected line can name it, and the preferences go into the
  // test's folder along with the record.
  RunResult run = RunGlacium("--headless --seconds 0.5 --size 320x180 --seed 99 --script " +
                             (folder / "click.txt").string() + " --record " + record + " --prefs " +
                             (folder / "prefs.json").string());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("click NoSuchWidget: no widget of that name is on the screen (seed "
                            "99, recording to " +
                            record + ")"),
            std::string::npos)
      << run.output;
  std::filesystem::remove_all(folder);
}

TEST(CommandLine, HeadlessRunEndsWithTheSummaryLine) {
  RunResult run = RunGlacium("--headless --frames 10");
  // This one is an assertion because the next line needs the summary: were there no brace in the
  // output, rfind would give npos and substr would throw.
  ASSERT_EQ(run.status, 0) << run.output;
  // Searching from the end skips whatever was printed earlier. It also means that the summary may
  // hold no nested object, since the last brace would then be the inner one and the check of the
  // beginning would fail.
  std::string last = run.output.substr(run.output.rfind('{'));
  // A search from the end limited to position 0 can match only at the start, so this asks whether
  // the text begins with the scene field.
  EXPECT_EQ(last.rfind("{\"scene\":", 0), 0u) << last;
  EXPECT_NE(last.find("\"frames\":10"), std::string::npos) << last;
  EXPECT_NE(last.find("\"rates\":"), std::string::npos) << last;
}

TEST(CommandLine, AStartRemovesTheTemporariesOfSavesCutOff) {
  std::filesystem::path folder = glacium::testing_support::OwnTempPath("stale_temporaries");
  // A folder left by an earlier run that was cut short could hold files which change the result.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Saved data goes to the documents folder of the home the run is given.
  const std::filesystem::path documents = folder / "Documents" / "Glacium";
  std::filesystem::create_directories(documents);
  const std::filesystem::path cutOff = documents / "glacium-level-03-2027-01-02T20-15-04.csv.tmp";
  // Half-written text under a .tmp name stands for a save that was interrupted before it finished.
  // One lies beside the preferences file and one among the saved data, since both places have to
  // be cleared.
  std::ofstream(folder / "settings.json.tmp") << "half a fi";
  std::ofstream(cutOff) << "half a fi";
  // Both variables point into the test's folder, so the run looks for its documents there and
  // leaves the real home of whoever runs the test alone.
  RunResult run = RunGlacium("--headless --frames 1 --prefs " + (folder / "settings.json").string(),
                             "HOME=" + folder.string() + " XDG_CONFIG_HOME=" + folder.string());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.tmp"));
  EXPECT_FALSE(std::filesystem::exists(cutOff));
  std::filesystem::remove_all(folder);
}

TEST(CommandLine, ProgressLinesReachTheTerminalOnlyAtLogLevelInfo) {
  // Both runs share these arguments, preferences file included, so the log level is the only
  // option that differs between them.
  const std::string level = "--headless --frames 2 --size 320x180 --level 1 --prefs " +
                            (std::filesystem::path(testing::TempDir()) /
                             ("log_level-" + std::to_string(getpid()) + ".json"))
                                .string();
  RunResult quiet = RunGlacium(level);
  RunResult chatty = RunGlacium(level + " --log-level info");
  // Both runs must have succeeded before their output is compared, because a run that stopped
  // early would lack the progress line for the wrong reason.
  ASSERT_EQ(quiet.status, 0) << quiet.output;
  ASSERT_EQ(chatty.status, 0) << chatty.output;
  EXPECT_EQ(quiet.output.find("PENGUIN MANAGER"), std::string::npos) << quiet.output;
  EXPECT_NE(chatty.output.find("PENGUIN MANAGER"), std::string::npos) << chatty.output;
}

}  // namespace

// No folder is named, so the program checks the one it uses by default. The closing sentence is
// looked for as well as the status, which shows that the check ran to its end.
TEST(CheckContent, TheShippedContentReadsAndExitsZero) {
  RunResult run = RunGlacium("--check-content");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("every content file reads"), std::string::npos) << run.output;
}

// Damages five files in different ways and expects one run to report them all, so the check has to
// go on after the first bad file.
TEST(CheckContent, EachProblemIsOneLineNamingFileAndFieldAndTheExitIsNonZero) {
  namespace fs = std::filesystem;
  fs::path content = glacium::testing_support::OwnTempPath("check_content");
  // Copying without an overwrite option fails on files that already exist, so leftovers have to go
  // first.
  fs::remove_all(content);
  fs::copy(fs::path(GLACIUM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  auto write = [&](const char* relative, const std::string& text) {
    std::ofstream(content / relative) << text;
  };
  // The key differs from the known one only in the case of one letter, so the message can suggest
  // the right spelling.
  write("levels/2-warming-waters.json", R"({"id": 2, "meltrate": 0.4})");
  // The brackets balance, so this is well-formed JSON and only the limit on nesting can refuse it.
  write("snapshots/2-settled-shelf.json", std::string(3000, '[') + std::string(3000, ']'));
  write("map.json", R"({"buttons": [{"level": 1, "region": "mars", "position": [0, 0]}]})");
  fs::remove(content / "links.json");
  // A text key that the folder's English file lacks.
  std::stringstream questions;
  // Streaming the buffer copies the whole file; the temporary input stream lives until the end of
  // the statement, long enough for the copy.
  questions << std::ifstream(content / "quiz/questions.json").rdbuf();
  std::string renamed = questions.str();
  const std::string key = "questions.13.1.question";
  // Renames the first occurrence, which has to belong to the first question because the message
  // expected below names $.questions[0]. If the shipped quiz loses this key, find gives npos and
  // replace throws, so the test fails instead of checking an unchanged file.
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
  // The lines are searched for one by one, so the order in which the files are checked may change.
  for (const std::string& line : expected)
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  EXPECT_EQ(run.output.find("every content file reads"), std::string::npos);
  fs::remove_all(content);
}

// Covers faults that show only when files are compared, such as a taken id or a button for a level
// that does not exist, next to broken language files and a question without a right answer.
TEST(CheckContent, TheLanguagesTheQuizAnswersAndWhatTheFilesSayOfEachOtherAreChecked) {
  namespace fs = std::filesystem;
  fs::path content = glacium::testing_support::OwnTempPath("check_content_across");
  fs::remove_all(content);
  fs::copy(fs::path(GLACIUM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  auto write = [&](const char* relative, const std::string& text) {
    std::ofstream(content / relative) << text;
  };
  write("locale/de.json", R"({"menu": {"play": "Spie)");
  // The braces and quotes are in order here, so a parser that accepts repeated keys would let this
  // pass; the check has to notice the second "play" itself.
  write("locale/en.json", R"({"menu": {"play": "Play", "play": "Go"}})");
  // One file with two faults: its id belongs to the first level, and its silver score of 3 is
  // below the bronze score of 5. Both are expected, so the checks of a level do not stop at the
  // first.
  write("levels/99-copy.json", R"({"id": 1, "bronzeScore": 5, "silverScore": 3, "goldScore": 9})");
  // The id is free, which leaves the unknown background as the fault to report.
  write("levels/98-moon.json", R"({"id": 98, "backgroundTemplate": "MoonBackground"})");
  std::stringstream map;
  map << std::ifstream(content / "map.json").rdbuf();
  std::string buttons = map.str();
  // The searched text is 12 characters long, so the new button lands just after the bracket and
  // becomes entry 0, with its comma before the old first button. This depends on the exact spacing
  // in map.json. Region and position are valid, so only level 77 is at fault.
  buttons.insert(buttons.find("\"buttons\": [") + 12,
                 R"({"level": 77, "region": "antarctica", "position": [0.5, 0.5]},)");
  write("map.json", buttons);
  std::stringstream quiz;
  quiz << std::ifstream(content / "quiz/questions.json").rdbuf();
  std::string questions = quiz.str();
  // The searched text is 17 characters long. Its first occurrence has to be the only right answer
  // of question 0, or the question would still have one and the expected line would not appear.
  questions.replace(questions.find("\"isCorrect\": true"), 17, "\"isCorrect\": false");
  write("quiz/questions.json", questions);
  RunResult run = RunGlacium("--check-content " + content.string());
  EXPECT_EQ(run.status, 2) << run.output;
  const std::string expected[] = {
      (content / "levels/99-copy.json").string() + ": $.id: the id 1 is the id of " +
          (content / "levels/1-first-shelf.json").string() + " already",
      (content / "levels/99-copy.json").string() + ": $.silverScore: 3 is below bronzeScore 5",
      (content / "levels/98-moon.json").string() +
          ": $.backgroundTemplate: " + (content / "scenes/test-scene.json").string() +
          " has no background \"MoonBackground\" (it has AntarcticBackground, "
          "GreenlandBackground)",
      (content / "map.json").string() + ": $.buttons[0].level: no level file has the id 77",
      (content / "quiz/questions.json").string() +
          ": $.questions[0]: no answer is marked \"isCorrect\": true",
      (content / "locale/de.json").string() + ": $: parse error",
      (content / "locale/en.json").string() + ": $: the key \"play\" is given twice in $.menu",
  };
  for (const std::string& line : expected)
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  // The broken English file is named once, not again by the text-key check.
  EXPECT_EQ(run.output.find("locale/en.json: $"), run.output.rfind("locale/en.json: $"))
      << run.output;
  // Seven problems in six files must give exactly seven lines, so a follow-on complaint or a
  // closing remark would fail the test.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), std::size(expected))
      << run.output;
  fs::remove_all(content);
}

TEST(CheckContent, AFileNamedOutsideTheFoldersOrThatIsNoFileIsNamedAndNeverWaitedOn) {
  namespace fs = std::filesystem;
  fs::path content = glacium::testing_support::OwnTempPath("check_content_paths");
  fs::remove_all(content);
  fs::copy(fs::path(GLACIUM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  // Changes one field of a shipped level and writes the rest back with the same values, so the
  // snapshot's name is the only thing wrong with it.
  auto snapshotOf = [&](const char* level, const std::string& snapshot) {
    const fs::path file = content / "levels" / level;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str());
    json["snapshot"] = snapshot;
    std::ofstream(file) << json.dump();
  };
  snapshotOf("1-first-shelf.json", "/etc/passwd");
  // The path is relative but climbs out of the content folder, so a check for absolute paths alone
  // would let it through.
  snapshotOf("2-warming-waters.json", "../../../../../../dev/zero");
  snapshotOf("4-deep-trough.json", "snapshots/pipe.json");
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here. A program that opened it would hang instead of reporting it, so the kind of file has to
  // be checked first.
  ASSERT_EQ(::mkfifo((content / "snapshots" / "pipe.json").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((content / "levels" / "99-pipe.json").c_str(), 0600), 0);
  // The link has an ordinary level name but points outside the folder, so the name alone does not
  // give it away. Reading /dev/zero would never reach an end.
  fs::create_symlink("/dev/zero", content / "levels" / "98-zero.json");
  RunResult run = RunGlacium("--check-content " + content.string());
  EXPECT_EQ(run.status, 2) << run.output;
  // A file named by a level is reported at that level's $.snapshot, while one found in a content
  // folder is reported by its own name without a JSON path. The pipe among the snapshots is
  // therefore expected twice, once for level 4 and once for itself.
  const std::string expected[] = {
      (content / "levels/1-first-shelf.json").string() +
          ": $.snapshot: \"/etc/passwd\" is an absolute path",
      (content / "levels/2-warming-waters.json").string() +
          ": $.snapshot: \"../../../../../../dev/zero\" leads out of the folder",
      (content / "levels/4-deep-trough.json").string() +
          ": $.snapshot: \"snapshots/pipe.json\" is not a regular file",
      (content / "levels/99-pipe.json").string() + ": \"99-pipe.json\" is not a regular file",
      (content / "levels/98-zero.json").string() + ": \"98-zero.json\" leads out of the folder",
      (content / "snapshots/pipe.json").string() + ": \"pipe.json\" is not a regular file",
  };
  for (const std::string& line : expected)
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  // Nothing of what those files hold is quoted.
  EXPECT_EQ(run.output.find("root:"), std::string::npos) << run.output;
  fs::remove_all(content);
}

// In play, a refused file must not end the program: the scene shows the problem with a button, and
// the click on it leads to the scene named in the row. The first row's 1e30 still fits a 32-bit
// float, so it is not a number too large to parse.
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
    // Each round starts from an empty folder, so the file broken in the round before is whole
    // again and the preferences do not carry over.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(GLACIUM_SOURCE_DIR) / "content", root / "content",
             fs::copy_options::recursive);
    std::ofstream(root / "content" / c.file) << c.text;
    // The click comes halfway through the two seconds, which leaves time before it for the problem
    // to appear and after it for the scene to change.
    std::ofstream(script) << "1.0 click ContentProblemBack\n";
    RunResult run = RunGlacium(std::string("--headless --seconds 2 --size 320x180 ") + c.start +
                               " --content " + (root / "content").string() + " --prefs " +
                               (root / "prefs.json").string() + " --script " + script.string());
    // The same kind of damage gives status 2 under --check-content; here the run carries on and
    // ends normally.
    EXPECT_EQ(run.status, 0) << c.file << "\n" << run.output;
    // The refusal is in the log, naming the file; the button took the player back.
    EXPECT_NE(run.output.find(std::string("error: ") + (root / "content" / c.file).string()),
              std::string::npos)
        << run.output;
    // The text is in the form of the summary line, which names the scene the run ended in.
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
    // Adds the value of ownTexts to a failure message, since the checks are the same lines in both
    // rounds.
    SCOPED_TRACE(ownTexts);
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(GLACIUM_SOURCE_DIR) / "content", root / "content",
             fs::copy_options::recursive);
    fs::path english = root / "content" / "locale" / "en.json";
    // "[]" is valid JSON but not an object, so the file is refused while the locale folder still
    // exists. The other round removes the whole folder and not just the file, because the folder
    // decides where the texts come from.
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

// Lets random input drive the game and reads the log line by line, so errors that leave the exit
// status at 0 are caught too.
TEST(Monkey, RandomInputOverEveryScenePrintsNoErrorAndEndsNormally) {
  std::string prefs = testing::TempDir() + "monkey_prefs-" + std::to_string(getpid()) + ".json";
  // Preferences left by an earlier run could change the way the game starts; removing a file that
  // is not there is no error.
  std::filesystem::remove(prefs);
  // Six seconds a scene: enough for one visit to each of them and a few random presses each.
  RunResult run = RunGlacium(
      "--headless --monkey 11 --seconds 40 --size 320x180 --log-level info --prefs " + prefs);
  EXPECT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  std::set<std::string> visited;
  for (std::string line; std::getline(lines, line);) {
    // Only a line that begins with "error:" counts here, whereas the two sanitizer texts may stand
    // anywhere in a line.
    EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
    EXPECT_EQ(line.find("runtime error"), std::string::npos) << line;  // UBSan
    EXPECT_EQ(line.find("Sanitizer"), std::string::npos) << line;
    // The set keeps the whole line, scene name included, so a second visit to the same scene adds
    // nothing. These lines are the reason for the info log level.
    if (line.rfind("MONKEY: loading scene ", 0) == 0) visited.insert(line);
  }
  // At six seconds a visit, 40 seconds hold six whole visits, and the six must be to different
  // scenes.
  EXPECT_GE(visited.size(), 6u) << run.output;
  // The summary comes at the end of a run, so finding it shows that the program was not cut off on
  // the way.
  EXPECT_NE(run.output.find("{\"scene\":"), std::string::npos) << run.output;
  std::filesystem::remove(prefs);
}
