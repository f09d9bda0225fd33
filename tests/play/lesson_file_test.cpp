/*
 * Holds the reading and saving of lesson files to their rules, using real files in a folder made
 * for each test. Read takes a path and a catalogue of levels, and the tests expect either a lesson
 * or a one-line error made of the path, the place in the JSON and the reason. The catalogue
 * matters because the ids, rates and controls a lesson may use depend on the levels in it. Save
 * and Text are checked by a round trip, and IsClassCode directly.
 */
#include "play/lesson_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/own_temp_path.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

// Sets just the id and the two flags that the cases below turn on; the rest of the level keeps its
// defaults.
Level Listed(int id, bool greenland = false, bool quiz = false) {
  Level level;
  level.id = id;
  level.greenlandMode = greenland;
  level.isQuiz = quiz;
  return level;
}

// Two ice levels, one of each region, and a quiz.
const std::vector<Level> CATALOGUE = {Listed(1), Listed(9, true), Listed(13, false, true)};

/// A lesson around one level entry, with an optional results object.
std::string WithLevel(const std::string& entry, const std::string& rest = "") {
  // Both parts are pasted in as raw JSON. An entry may therefore hold several levels separated by
  // commas, and rest must bring its own leading comma.
  return R"({"title":"Ice shelves","levels":[)" + entry + "]" + rest + "}";
}

class LessonFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::OwnTempPath("lesson_file");
    fs::create_directories(folder);
  }
  // Runs even when an ASSERT has ended the test early, so the folder does not outlive a failed
  // test.
  void TearDown() override { fs::remove_all(folder); }

  std::string Write(const std::string& text) {
    // The name is the same each time, so a later Write in a test replaces the earlier file.
    std::string path = (folder / "lesson.json").string();
    // The unnamed stream closes at the end of this statement, so the text is complete before the
    // path is handed to Read.
    std::ofstream(path) << text;
    return path;
  }

  fs::path folder;
};

TEST_F(LessonFileTest, ReadsEveryFieldAndLeavesTheRestToTheLevel) {
  // Level 9 is the Greenland one in the catalogue, which is why its entry may set surfaceMelt and
  // offer its control.
  LessonFile::Result read = LessonFile::Read(Write(R"({"title":"Sommer på isen","levels":[
          {"level":9,"snowfall":3.5,"oceanMelt":0.2,"surfaceMelt":0.4,
           "controls":["surfaceMelt","snowfall"],"labels":true,"instruments":false},
          {"level":1},{"level":13,"labels":null}],
        "results":{"folder":"/media/usb/class-5b","classCode":"5B"}})"),
                                             CATALOGUE);
  ASSERT_TRUE(read.lesson) << read.error;
  const Lesson& lesson = *read.lesson;
  EXPECT_EQ(lesson.title, "Sommer på isen");
  ASSERT_EQ(lesson.levels.size(), 3u);
  // Levels keep the order of the file, here 9, 1, 13, and are not sorted by id.
  const LessonLevel& first = lesson.levels[0];
  EXPECT_EQ(first.level, 9);
  EXPECT_EQ(first.snowfall, 3.5f);
  EXPECT_EQ(first.oceanMelt, 0.2f);
  EXPECT_EQ(first.surfaceMelt, 0.4f);
  ASSERT_TRUE(first.controls);
  EXPECT_TRUE(first.controls->snowfall);
  // Once a controls list is given, a slider it does not name is off.
  EXPECT_FALSE(first.controls->oceanMelt);
  EXPECT_TRUE(first.controls->surfaceMelt);
  EXPECT_EQ(first.labels, true);
  // Compared with the value false, not tested for truth: an empty optional would fail here, so
  // "set to false" stays distinct from "left out".
  EXPECT_EQ(first.instruments, false);
  // Left out or null: the level plays as it is authored.
  for (const LessonLevel& plain : {lesson.levels[1], lesson.levels[2]}) {
    // These optionals are tested for presence, not value: one that held 0 or false would count as
    // set and fail.
    EXPECT_FALSE(plain.snowfall || plain.oceanMelt || plain.surfaceMelt);
    EXPECT_FALSE(plain.controls || plain.labels || plain.instruments);
  }
  ASSERT_TRUE(lesson.results);
  EXPECT_EQ(lesson.results->folder, "/media/usb/class-5b");
  EXPECT_EQ(lesson.results->classCode, "5B");
}

TEST_F(LessonFileTest, WhatIsSavedReadsBackTheSame) {
  Lesson lesson;
  lesson.title = "Grounding \"line\"";
  // Three rates at the edges of their ranges, 20 at the top for snowfall, 0.01 at the bottom for
  // ocean melt and 1 at the top for surface melt, so the limits themselves must be accepted. The
  // quotes in the title make the writer escape them.
  lesson.levels.push_back({9, 20.0f, 0.01f, 1.0f, LessonControls{false, true, true}, false, true});
  // The empty optionals stand for "as the level has it", while LessonControls{} is a value that is
  // present with its sliders off.
  lesson.levels.push_back({1, std::nullopt, std::nullopt, std::nullopt, LessonControls{}, {}, {}});
  lesson.results = LessonResults{"/srv/share/7a", "7A-2"};
  // The "nested" folder does not exist yet, so Save has to create it.
  const fs::path file = folder / "nested" / "saved.json";
  // Save answers with something that tests true on failure, so false means the file was written.
  ASSERT_FALSE(LessonFile::Save(file, lesson));
  LessonFile::Result read = LessonFile::Read(file.string(), CATALOGUE);
  ASSERT_TRUE(read.lesson) << read.error;
  // Comparing the written forms covers each field that Text puts out without needing an equality
  // operator on Lesson.
  EXPECT_EQ(LessonFile::Text(*read.lesson), LessonFile::Text(lesson));
  // No slider at all is a choice of its own, not "as the level has it".
  ASSERT_TRUE(read.lesson->levels[1].controls);
  EXPECT_FALSE(read.lesson->levels[1].controls->snowfall);
  // No temporary file may stay behind beside the saved one.
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(LessonFileTest, BadFilesAreRefusedNamingTheField) {
  // One character over the limit of 80, the shortest title that must be refused for its length.
  const std::string longTitle(LessonFile::MAX_TITLE_CHARACTERS + 1, 'a');
  // Counted in characters, not bytes: 80 letters of two bytes each still fit.
  std::string longestTitle;
  for (std::size_t i = 0; i < LessonFile::MAX_TITLE_CHARACTERS; ++i) longestTitle += "å";
  std::string manyLevels;
  // Running up to and including MAX_LEVELS gives 25 entries, one too many. They all name level 1,
  // so the case also fixes the order of the checks: the count is refused before the repeats are.
  for (std::size_t i = 0; i <= LessonFile::MAX_LEVELS; ++i)
    manyLevels += std::string(i ? "," : "") + R"({"level":1})";
  // The expected text is the opening of the error after the path, so a case may stop short of the
  // full list or of the parser's own wording. Places in arrays count from 0 and point at the
  // offending entry: with levels 1, 9, 1 the repeat is reported at levels[2], not at the first
  // use.
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {"{\"title\":", "$: not JSON: "},
      {"[]", "$: expected an object"},
      {R"({"title":"A","levels":[{"level":1}],"level":[]})", "$.level: unknown key \"level\""},
      {R"({"title":"A","title":"B","levels":[{"level":1}]})", "$: not JSON: "},
      {R"({"levels":[{"level":1}]})", "$.title: missing"},
      {R"({"title":"","levels":[{"level":1}]})", "$.title: must not be empty"},
      {R"({"title":7,"levels":[{"level":1}]})", "$.title: expected a string"},
      {R"({"title":"Two\nlines","levels":[{"level":1}]})", "$.title: must be one line"},
      {R"({"title":")" + longTitle + R"(","levels":[{"level":1}]})",
       "$.title: longer than 80 characters"},
      {R"({"title":"A"})", "$.levels: missing"},
      {R"({"title":"A","levels":{}})", "$.levels: expected an array"},
      {R"({"title":"A","levels":[]})", "$.levels: a lesson needs at least one level"},
      {R"({"title":"A","levels":[)" + manyLevels + "]}", "$.levels: more than 24 levels"},
      {WithLevel("3"), "$.levels[0]: expected an object"},
      {WithLevel("{}"), "$.levels[0].level: missing"},
      {WithLevel(R"({"level":"1"})"), "$.levels[0].level: expected an integer"},
      {WithLevel(R"({"level":4})"), "$.levels[0].level: no level has the id 4"},
      {WithLevel(R"({"level":1},{"level":9},{"level":1})"),
       "$.levels[2].level: level 1 is in the lesson twice"},
      {WithLevel(R"({"level":1,"snowfal":3})"),
       "$.levels[0].snowfal: unknown key \"snowfal\" (did you mean \"snowfall\"?)"},
      // The rates stay within what the level's own sliders offer.
      {WithLevel(R"({"level":1,"snowfall":1.4})"),
       "$.levels[0].snowfall: 1.4 is below the minimum 1.5"},
      {WithLevel(R"({"level":1,"snowfall":20.5})"),
       "$.levels[0].snowfall: 20.5 is above the maximum 20"},
      {WithLevel(R"({"level":1,"oceanMelt":0})"),
       "$.levels[0].oceanMelt: 0 is below the minimum 0.01"},
      {WithLevel(R"({"level":9,"surfaceMelt":1.5})"),
       "$.levels[0].surfaceMelt: 1.5 is above the maximum 1"},
      {WithLevel(R"({"level":1,"oceanMelt":"high"})"), "$.levels[0].oceanMelt: expected a number"},
      {WithLevel(R"({"level":1,"controls":"snowfall"})"),
       "$.levels[0].controls: expected an array"},
      {WithLevel(R"({"level":1,"controls":["snow"]})"),
       "$.levels[0].controls[0]: expected one of snowfall, oceanMelt, surfaceMelt"},
      {WithLevel(R"({"level":1,"controls":[2]})"), "$.levels[0].controls[0]: expected one of"},
      {WithLevel(R"({"level":1,"controls":["oceanMelt","oceanMelt"]})"),
       "$.levels[0].controls[1]: named twice"},
      {WithLevel(R"({"level":1,"controls":["surfaceMelt"]})"),
       "$.levels[0].controls[0]: only a Greenland level has a surface melt control"},
      {WithLevel(R"({"level":13,"snowfall":4})"),
       "$.levels[0].snowfall: only a level with an ice sheet has rates and controls"},
      {WithLevel(R"({"level":1,"labels":1})"), "$.levels[0].labels: expected true or false"},
      {WithLevel(R"({"level":1,"instruments":"yes"})"),
       "$.levels[0].instruments: expected true or false"},
      {WithLevel(R"({"level":1})", R"(,"results":"/media/usb")"), "$.results: expected an object"},
      {WithLevel(R"({"level":1})", R"(,"results":{"classCode":"5B"})"),
       "$.results.folder: missing"},
      {WithLevel(R"({"level":1})", R"(,"results":{"folder":"/media/usb"})"),
       "$.results.classCode: missing"},
      {WithLevel(R"({"level":1})", R"(,"results":{"folder":"usb/5b","classCode":"5B"})"),
       "$.results.folder: expected an absolute folder"},
      {WithLevel(R"({"level":1})", R"(,"results":{"folder":"/media/usb","classCode":"5 B"})"),
       "$.results.classCode: expected letters, digits or '-' only"},
      {WithLevel(R"({"level":1})",
                 R"(,"results":{"folder":"/media/usb","classCode":"ABCDEFGHIJKLMNOPQ"})"),
       "$.results.classCode: longer than 16 characters"},
      {WithLevel(R"({"level":1})", R"(,"results":{"folder":"/m","classCode":"5B","player":"x"})"),
       "$.results.player: unknown key \"player\""},
  };
  for (const Case& c : cases) {
    const std::string path = Write(c.text);
    LessonFile::Result read = LessonFile::Read(path, CATALOGUE);
    EXPECT_FALSE(read.lesson) << c.expected;
    // Anchored at position 0, so the error must open with the path given to Read, followed by the
    // place and the reason.
    EXPECT_EQ(read.error.rfind(path + ": " + c.expected, 0), 0u) << read.error;
    // The message has to stay on one line even when the parser or a title with a line break is the
    // cause.
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  }
  // The title is 80 characters but 160 bytes in UTF-8, so a limit counted in bytes would refuse
  // it.
  LessonFile::Result longest = LessonFile::Read(
      Write(R"({"title":")" + longestTitle + R"(","levels":[{"level":1}]})"), CATALOGUE);
  EXPECT_TRUE(longest.lesson) << longest.error;
}

TEST_F(LessonFileTest, AFileThatIsNoRegularFileOrTooLargeIsRefusedBeforeItIsRead) {
  const std::string missing = (folder / "none.json").string();
  EXPECT_EQ(LessonFile::Read(missing, CATALOGUE).error, missing + ": $: cannot open the file");
  // For a folder just the path and the place "$" are fixed; the reason after them is left open.
  EXPECT_EQ(LessonFile::Read(folder.string(), CATALOGUE).error.rfind(folder.string() + ": $: ", 0),
            0u);
  const std::string large = (folder / "large.json").string();
  // 9 shifted left by 20 is 9 MiB of spaces. Blank text is not JSON either, so getting "larger
  // than" instead of a parse error shows that the size is checked first.
  std::ofstream(large) << std::string(std::size_t(9) << 20, ' ');
  EXPECT_NE(LessonFile::Read(large, CATALOGUE).error.find("larger than"), std::string::npos);
}

// The two long codes sit on either side of the limit, 16 letters and 17. A slash or a dot is
// refused, so a code cannot name another folder, and "Å" shows that letters outside ASCII do not
// count as letters here.
TEST(LessonFileClassCode, TakesLettersDigitsAndDashesUpToSixteen) {
  struct Case {
    const char* code;
    bool taken;
  } cases[] = {{"5B", true},     {"year-7-blue", true}, {"ABCDEFGHIJKLMNOP", true},
               {"", false},      {"5 B", false},        {"ABCDEFGHIJKLMNOPQ", false},
               {"5b/..", false}, {"Å", false}};
  for (const Case& c : cases) EXPECT_EQ(LessonFile::IsClassCode(c.code), c.taken) << c.code;
}

}  // namespace
}  // namespace glacium
