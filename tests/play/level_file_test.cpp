/*
 * Checks how a level file becomes a Level: what a good file yields, what absent and null fields
 * leave behind, and which error a bad one gives. Most tests write a short JSON text into a content
 * folder of their own, pass the path that Write returns to LevelFile::Read, and look at the level
 * or the error that comes back. Two tests also read the shipped levels from the source tree, one
 * to compare values and one to hold LEVEL_FIELDS against the keys in use.
 */
#include "play/level_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "locale/locale.h"
#include "tests/own_temp_path.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

// Every field a level file may hold: the level's own fields, then the claim its text makes; kept
// apart from the reader's own list so that a field the reader takes without using it is caught.
const char* const LEVEL_FIELDS[] = {"name",
                                    "isQuiz",
                                    "isDuckDrop",
                                    "id",
                                    "description",
                                    "image",
                                    "inputVolume",
                                    "meltRate",
                                    "surfaceMeltRate",
                                    "greenlandMode",
                                    "starsRequired",
                                    "bronzeScore",
                                    "silverScore",
                                    "goldScore",
                                    "bedrock",
                                    "siderock",
                                    "backgroundTemplate",
                                    "enableInputVolume",
                                    "enableMeltRate",
                                    "enableSurfaceMeltRate",
                                    "enableClassroomMode",
                                    "customCoinPositionsMin",
                                    "customCoinPositionsMax",
                                    "customCoinPositions",
                                    "customFishPositions",
                                    "customSealPositions",
                                    "customBearPositions",
                                    "tutorials",
                                    "snapshot",
                                    "claim",
                                    "goal"};

/// A content folder of its own with a `levels/` folder, removed afterwards.
class LevelFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content = testing_support::OwnTempPath(
        "level_file_" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(content / "levels");
    // Write creates files but no folders, so both folders that the tests write to must exist
    // beforehand.
    fs::create_directories(content / "snapshots");
  }
  void TearDown() override { fs::remove_all(content); }

  // Returns the full path so that the call can sit inside LevelFile::Read. A file of the same name
  // is overwritten, which lets the loops below reuse one name for each case.
  std::string Write(const std::string& relative, const std::string& text) {
    fs::path path = content / relative;
    std::ofstream(path) << text;
    return path.string();
  }

  fs::path content;
};

TEST_F(LevelFileTest, ReadsTheAuthoredLevel) {
  // This is shipped content, not a copy made for the test: changing that level's shelf, coins or
  // tutorial steps means changing the numbers below as well.
  std::string path = std::string(GLACIUM_SOURCE_DIR) + "/content/levels/1-first-shelf.json";
  LevelFile::Result read = LevelFile::Read(path);
  ASSERT_TRUE(read.level) << read.error;
  const Level& level = *read.level;
  EXPECT_EQ(level.id, 1);
  EXPECT_EQ(Locale::Text(level.name), "The First Shelf");
  EXPECT_FALSE(level.greenlandMode);
  EXPECT_EQ(level.bedrock.length(), 4);
  EXPECT_EQ(level.bedrock.Evaluate(0.0f), 2.0f);
  EXPECT_EQ(level.customCoinPositionsMax, engine::Vector2(33.3f, 1.8f));
  ASSERT_EQ(level.customCoinPositions.size(), 2u);
  EXPECT_EQ(level.customCoinPositions[1], engine::Vector3(20.7f, 1.1f, 0.0f));
  ASSERT_EQ(level.tutorials.size(), 4u);
  EXPECT_EQ(level.tutorials[1].dismissEvent, TutorialDismiss::ON_ICE_CHANGE);
  EXPECT_EQ(level.tutorials[2].location, engine::Vector2(0.0f, 190.0f));
  EXPECT_NE(Locale::Text(level.tutorials[1].touchMessage).find("top left"), std::string::npos);
  EXPECT_EQ(level.tutorials[0].touchMessage, "") << "a step for both ways of playing has none";
  // A fatal check, since the next line goes through the pointer.
  ASSERT_NE(level.snapshot, nullptr) << "the level opens on its settled sheet";
  EXPECT_FALSE(level.snapshot->iceBlockArray.empty());
}

TEST_F(LevelFileTest, FieldsLeftOutKeepTheValuesOfANewLevel) {
  // No field is required: an empty object is a valid level, and even the id just stays 0.
  LevelFile::Result read = LevelFile::Read(Write("levels/1-empty.json", "{}"));
  ASSERT_TRUE(read.level) << read.error;
  EXPECT_EQ(read.level->id, 0);
  EXPECT_EQ(read.level->inputVolume, 0.0f);
  EXPECT_FALSE(read.level->enableMeltRate);
  EXPECT_EQ(read.level->bedrock.length(), 0);
  EXPECT_TRUE(read.level->customBearPositions.empty());
  EXPECT_EQ(read.level->snapshot, nullptr);
}

TEST_F(LevelFileTest, NullLeavesEveryFieldUnset) {
  // Every field of the file, each null: the level reads exactly as an empty file does.
  std::string text = "{";
  // A comma goes in only once the text is longer than its opening brace, which gives
  // {"name":null,"isQuiz":null and so on, without a comma before the first field.
  for (const char* field : LEVEL_FIELDS)
    text += std::string(text.size() > 1 ? "," : "") + "\"" + field + "\":null";
  text += "}";
  LevelFile::Result read = LevelFile::Read(Write("levels/1-nulls.json", text));
  ASSERT_TRUE(read.level) << read.error;
  EXPECT_EQ(read.level->image, "");
  EXPECT_EQ(read.level->bedrock.length(), 0);
  EXPECT_TRUE(read.level->tutorials.empty());
  EXPECT_EQ(read.level->snapshot, nullptr);
  // A claim that is present needs all its parts, but a null claim counts as no claim rather than
  // as an incomplete one.
  EXPECT_FALSE(read.level->claim);
  // A tutorial step's own fields follow the same rule.
  read = LevelFile::Read(
      Write("levels/2-step.json",
            R"({"tutorials":[{"message":null,"location":null,"dismissEvent":1}]})"));
  ASSERT_TRUE(read.level) << read.error;
  // The step itself must survive with its null fields unset; at() throws if the list came back
  // empty.
  EXPECT_EQ(read.level->tutorials.at(0).message, "");
}

TEST_F(LevelFileTest, AClaimReadsItsControlDirectionAndMeasure) {
  // Both switches are needed for this claim to be accepted: surface melt counts as offered only
  // when the level enables it and is in Greenland mode. The table of bad input holds the same
  // control without greenlandMode, and there it is refused.
  LevelFile::Result read = LevelFile::Read(Write(
      "levels/4-claim.json",
      R"({"greenlandMode":true,"enableSurfaceMeltRate":true,"claim":)"
      R"({"control":"surfaceMeltRate","direction":"down","measure":"groundingLineStaysBack"}})"));
  ASSERT_TRUE(read.level) << read.error;
  ASSERT_TRUE(read.level->claim);
  EXPECT_EQ(read.level->claim->control, LevelClaim::Control::SURFACE_MELT_RATE);
  EXPECT_EQ(read.level->claim->direction, LevelClaim::Direction::DOWN);
  EXPECT_EQ(read.level->claim->measure, LevelClaim::Measure::GROUNDING_LINE_STAYS_BACK);
}

TEST_F(LevelFileTest, AGoalReadsItsTextKindBandAndSeconds) {
  // The four cases cover a band closed on both sides, one with only a lower bound, one with only
  // an upper bound, and none at all. The sea level case also shows that its bound may be negative,
  // where groundingLine and iceVolume refuse a minimum below 0.
  struct Case {
    const char* goal;
    LevelGoal::Kind kind;
    std::optional<float> min;
    std::optional<float> max;
  } cases[] = {
      {R"({"text":"g","kind":"shelfFront","min":40,"max":65,"seconds":20})",
       LevelGoal::Kind::SHELF_FRONT, 40.0f, 65.0f},
      {R"({"text":"g","kind":"groundingLine","min":6,"seconds":20})",
       LevelGoal::Kind::GROUNDING_LINE, 6.0f, std::nullopt},
      {R"({"text":"g","kind":"seaLevel","max":-0.002,"seconds":20})", LevelGoal::Kind::SEA_LEVEL,
       std::nullopt, -0.002f},
      {R"({"text":"g","kind":"iceOnLand","seconds":10})", LevelGoal::Kind::ICE_ON_LAND,
       std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    LevelFile::Result read =
        LevelFile::Read(Write("levels/4-goal.json", std::string(R"({"goal":)") + c.goal + "}"));
    ASSERT_TRUE(read.level) << read.error;
    ASSERT_TRUE(read.level->goal) << c.goal;
    EXPECT_EQ(read.level->goal->text, "g");
    EXPECT_EQ(read.level->goal->kind, c.kind) << c.goal;
    // The optionals are compared whole, so a bound left out must come back as no bound. For
    // groundingLine with "min":6 a maximum of 0 would be wrong, as no position could then satisfy
    // the goal.
    EXPECT_EQ(read.level->goal->min, c.min) << c.goal;
    EXPECT_EQ(read.level->goal->max, c.max) << c.goal;
    EXPECT_GT(read.level->goal->seconds, 0.0f);
  }
}

TEST_F(LevelFileTest, EveryFieldIsReadAndEveryShippedFieldIsKnown) {
  // A value no field takes: a field the reader accepted but never read would let it through.
  for (const char* field : LEVEL_FIELDS) {
    // For bedrock this gives {"bedrock":{"nope":[true]}}. The value is no number, string, flag,
    // array or null, and as an object it has a key that no field knows, so whatever type a field
    // expects, reading it must fail. The error is searched for "$.bedrock" anywhere, because an
    // object field may report the deeper path "$.bedrock.nope".
    std::string text = std::string(R"({")") + field + R"(":{"nope":[true]}})";
    LevelFile::Result read = LevelFile::Read(Write("levels/1-wrong.json", text));
    EXPECT_FALSE(read.level) << field;
    EXPECT_NE(read.error.find(std::string("$.") + field), std::string::npos) << read.error;
  }
  // The other direction: each top-level key of the shipped levels must be in LEVEL_FIELDS. A new
  // field used in a level therefore has to be added to the list, which also puts it through the
  // loop above and the null test.
  std::set<std::string> known(std::begin(LEVEL_FIELDS), std::end(LEVEL_FIELDS));
  for (const auto& entry :
       fs::directory_iterator(fs::path(GLACIUM_SOURCE_DIR) / "content" / "levels")) {
    if (entry.path().extension() != ".json") continue;
    // parse throws on malformed text, so a broken shipped level fails the test here too.
    nlohmann::json level = nlohmann::json::parse(std::ifstream(entry.path()));
    for (const auto& [key, value] : level.items())
      EXPECT_TRUE(known.count(key)) << entry.path().filename() << " holds \"" << key << "\"";
  }
}

TEST_F(LevelFileTest, SnapshotPathIsRelativeToTheContentFolder) {
  // The level lies in `levels/` but names its snapshot without "../". The reader has to start from
  // the folder above: content/levels/2-x.json with "snapshots/s.json" leads to
  // content/snapshots/s.json.
  Write("snapshots/s.json",
        R"({"isGreenland":true,"iceBlockArray":[{"westWall":0,"eastWall":1,"thickness":2}],)"
        R"("snowInput":3,"snowMelt":0.1,"waterMelt":0.2})");
  LevelFile::Result read = LevelFile::Read(Write(
      "levels/2-x.json", R"({"snapshot":"snapshots/s.json","tutorials":[{"dismissEvent":9}]})"));
  ASSERT_TRUE(read.level) << read.error;
  ASSERT_NE(read.level->snapshot, nullptr);
  EXPECT_TRUE(read.level->snapshot->isGreenland);
  EXPECT_EQ(read.level->snapshot->iceBlockArray.at(0).thickness, 2.0f);
  // A dismissal number outside the list is kept as data.
  EXPECT_EQ(int(read.level->tutorials.at(0).dismissEvent), 9);
}

// Numbers can fail at different stages. 1e39 is beyond the largest float, about 3.4e38, and is
// reported for the whole file as an overflow, while -3e38 still fits and gets as far as the
// curve's own minimum of -50. An id of 3000000000 is a whole number but too large for a 32-bit
// int, whose maximum is 2147483647, and 1.5 is refused rather than cut down to 1.
TEST_F(LevelFileTest, BadInputNamesTheFileTheFieldAndTheProblem) {
  // Some cases also fix the order of the checks. The claim with the extra key "by" names a control
  // its level does not offer, yet the unknown key is what gets reported. For goals the limits
  // depend on the kind: a maximum of 2 is too high for seaLevel, whose limit is 1, but would be
  // within the 150 of shelfFront. Equal bounds such as 30 and 30 are refused because max must lie
  // strictly above min, and iceOnLand refuses a bound even when it is 0.
  struct Case {
    std::optional<std::string> text;  // none: no file at all
    // What follows the file's path and ": " in the error. `$` stands for the whole file, then come
    // keys and zero-based indexes, so the third key of a curve is "$.bedrock.keys[2]". Only the
    // start is compared: "$: not JSON: " leaves the parser's own wording open, and "(or max)" has
    // to be written out to be checked.
    const char* expected;
  } cases[] = {
      {std::nullopt, "$: cannot open the file"},
      {"{\"id\": 1,", "$: not JSON: "},
      {R"({"id":"one"})", "$.id: expected an integer, got a string"},
      {R"({"id":1.5})", "$.id: expected an integer, got a number"},
      {R"({"id":3000000000})", "$.id: the integer is out of range"},
      {R"({"inputVolume":-1})", "$.inputVolume: -1 is below the minimum 0"},
      {R"({"greenlandMode":"yes"})", "$.greenlandMode: expected true or false, got a string"},
      {R"({"bedrock":{"keys":[{"time":0},{"time":1},{"time":2,"value":"deep"}]}})",
       "$.bedrock.keys[2].value: expected a number, got a string"},
      {R"({"siderock":{"keys":[]}})", "$.siderock.keys: a curve needs at least one key"},
      {R"({"siderock":{}})", "$.siderock.keys: a curve needs at least one key"},
      {R"({"customCoinPositionsMin":[1]})",
       "$.customCoinPositionsMin: expected an array of 2 numbers"},
      {R"({"customFishPositions":[[1,2,3],[1,2,null]]})",
       "$.customFishPositions[1][2]: expected a number, got a null"},
      {R"({"tutorials":[{"message":4}]})",
       "$.tutorials[0].message: expected a string, got a number"},
      {R"({"snapshot":3})", "$.snapshot: expected a path relative to the content folder or null"},
      // A misspelt key must not fall back to the unset value without a word.
      {R"({"meltrate":0.4})", "$.meltrate: unknown key \"meltrate\" (did you mean \"meltRate\"?)"},
      {R"({"tutorials":[{"mesage":"Hi"}]})",
       "$.tutorials[0].mesage: unknown key \"mesage\" (did you mean \"message\"?)"},
      {R"({"bedrock":{"keys":[{"time":0,"valeu":1}]}})",
       "$.bedrock.keys[0].valeu: unknown key \"valeu\" (did you mean \"value\"?)"},
      {R"({"bedrock":{"kyes":[]}})", "$.bedrock.kyes: unknown key \"kyes\""},
      // Curves are drawn into a texture and looked up along the flow line: they stay in bounds.
      {R"({"bedrock":{"keys":[{"time":0,"value":0},{"time":1e30,"value":0}]}})",
       "$.bedrock.keys[1].time: 1e+30 is above the maximum 150"},
      {R"({"bedrock":{"keys":[{"time":-1,"value":0}]}})",
       "$.bedrock.keys[0].time: -1 is below the minimum 0"},
      {R"({"siderock":{"keys":[{"time":0,"value":-3e38}]}})",
       "$.siderock.keys[0].value: -3e+38 is below the minimum -50"},
      {R"({"bedrock":{"keys":[{"time":0,"value":0,"outTangent":1e9}]}})",
       "$.bedrock.keys[0].outTangent: 1000000000 is above the maximum 100"},
      {R"({"bedrock":{"keys":[{"time":0,"value":1e39}]}})", "$: not JSON: number overflow"},
      {"{\"tutorials\":" + std::string(3000, '[') + std::string(3000, ']') + "}",
       "$: not JSON: nested more than 64 levels deep"},
      // A claim names all three parts from fixed lists, and a control the level offers.
      {R"({"claim":"the shelf breaks up"})", "$.claim: expected an object, got a string"},
      {R"({"enableMeltRate":true,"claim":{"control":"meltRate","direction":"up"}})",
       "$.claim.measure: missing"},
      {R"({"enableMeltRate":true,"claim":{"control":"ocean","direction":"up","measure":"iceRise"}})",
       "$.claim.control: expected one of inputVolume, meltRate, surfaceMeltRate"},
      {R"({"enableMeltRate":true,"claim":{"control":"meltRate","direction":"max","measure":"iceRise"}})",
       "$.claim.direction: expected one of up, down"},
      {R"({"enableMeltRate":true,"claim":{"control":"meltRate","direction":"up","measure":"melts"}})",
       "$.claim.measure: expected one of shelfGrows, "},
      {R"({"claim":{"control":"meltRate","direction":"up","measure":"iceRise","by":2}})",
       "$.claim.by: unknown key \"by\""},
      {R"({"claim":{"control":"meltRate","direction":"up","measure":"iceRise"}})",
       "$.claim.control: names a control this level does not offer"},
      // Surface melt is a Greenland slider.
      {R"({"enableSurfaceMeltRate":true,"claim":{"control":"surfaceMeltRate","direction":"up",)"
       R"("measure":"iceRise"}})",
       "$.claim.control: names a control this level does not offer"},
      // A goal names its sentence, a kind from a fixed list, a band that fits the kind and
      // seconds within one level's time; quizzes and the mini-game have no ice to judge.
      {R"({"goal":[]})", "$.goal: expected an object, got an array"},
      {R"({"goal":{"kind":"shelfFront","min":4,"seconds":20}})", "$.goal.text: missing"},
      {R"({"goal":{"text":"g","min":4,"seconds":20}})", "$.goal.kind: missing"},
      {R"({"goal":{"text":"g","kind":"shelfFront","min":4}})", "$.goal.seconds: missing"},
      {R"({"goal":{"text":"g","kind":"shelfLength","min":4,"seconds":20}})",
       "$.goal.kind: expected one of groundingLine, shelfFront, iceVolume, seaLevel, iceOnLand"},
      {R"({"goal":{"text":"","kind":"shelfFront","min":4,"seconds":20}})",
       "$.goal.text: expected a text key"},
      {R"({"goal":{"text":"g","kind":"shelfFront","seconds":20}})", "$.goal.min: missing (or max)"},
      {R"({"goal":{"text":"g","kind":"shelfFront","min":30,"max":30,"seconds":20}})",
       "$.goal.max: must be above min"},
      {R"({"goal":{"text":"g","kind":"groundingLine","min":-1,"seconds":20}})",
       "$.goal.min: -1 is below the minimum 0"},
      {R"({"goal":{"text":"g","kind":"shelfFront","max":500,"seconds":20}})",
       "$.goal.max: 500 is above the maximum 150"},
      {R"({"goal":{"text":"g","kind":"seaLevel","max":2,"seconds":20}})",
       "$.goal.max: 2 is above the maximum 1"},
      {R"({"goal":{"text":"g","kind":"iceVolume","min":-5,"seconds":20}})",
       "$.goal.min: -5 is below the minimum 0"},
      {R"({"goal":{"text":"g","kind":"iceOnLand","min":0,"seconds":20}})",
       "$.goal.min: iceOnLand takes no band"},
      {R"({"goal":{"text":"g","kind":"shelfFront","min":4,"seconds":0}})",
       "$.goal.seconds: 0 is below the minimum 1"},
      {R"({"goal":{"text":"g","kind":"shelfFront","min":4,"seconds":90}})",
       "$.goal.seconds: 90 is above the maximum 62"},
      {R"({"goal":{"text":"g","kind":"shelfFront","min":"far","seconds":20}})",
       "$.goal.min: expected a number, got a string"},
      {R"({"goal":{"text":"g","kind":"shelfFront","min":4,"seconds":20,"mark":3}})",
       "$.goal.mark: unknown key \"mark\""},
      {R"({"isQuiz":true,"goal":{"text":"g","kind":"iceOnLand","seconds":20}})",
       "$.goal: only a level with an ice sheet has a goal"},
  };
  for (const Case& c : cases) {
    std::string path = (content / "levels" / "9-bad.json").string();
    // Each case starts without a file, so the one that has no text really meets a missing file
    // wherever it stands in the table. Removing a file that is not there is no error.
    fs::remove(path);
    if (c.text) Write("levels/9-bad.json", *c.text);
    LevelFile::Result read = LevelFile::Read(path);
    EXPECT_FALSE(read.level) << c.expected;
    // rfind with position 0 can match only at the very start, so this is a "begins with" test: the
    // error must open with the full path, then the field, then the problem.
    EXPECT_EQ(read.error.rfind(path + ": " + c.expected, 0), 0u) << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  }
}

TEST_F(LevelFileTest, ABadSnapshotIsReportedWithItsOwnFile) {
  // The level itself is well formed, but a snapshot that cannot be read fails the whole level
  // instead of leaving it without one. The "$" after missing.json refers to the snapshot file, so
  // whoever reads the message looks there and not in 3-x.json.
  std::string level = Write("levels/3-x.json", R"({"snapshot":"snapshots/missing.json"})");
  LevelFile::Result read = LevelFile::Read(level);
  EXPECT_FALSE(read.level);
  EXPECT_NE(read.error.find("missing.json: $: cannot open the file"), std::string::npos)
      << read.error;
}

}  // namespace
}  // namespace glacium
