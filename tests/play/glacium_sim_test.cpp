/*
 * Runs the simulator binary as a child process and judges it by its exit status and printed text
 * alone. Each test builds an argument string, passes it to RunSim and reads the lines back, as
 * JSON objects for normal output or as plain text for problems; CSV and capture files are opened
 * separately once the run has ended. Levels and outputs made by the tests go to paths from
 * TempPath. The statuses expected are 0 for a finished run, 2 for arguments or files that are
 * refused, and 1 for a run whose numbers stop being finite. The tests exist only in builds that
 * define GLACIUM_SIM_BINARY.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "simulation/json_reader.h"
#include "tests/engine/child_process.h"

#ifdef GLACIUM_SIM_BINARY

namespace glacium {
namespace {

struct Output {
  int status = -1;
  std::vector<std::string> lines;  // standard output and standard error together
};

Output RunSim(const std::string& arguments) {
  // The arguments are joined in unquoted, so paths passed here must hold no spaces. Folding
  // standard error into the pipe lets a test count problem lines together with output lines.
  auto run = engine::testing_support::RunCommand(std::string(GLACIUM_SIM_BINARY) + " " + arguments +
                                                 " 2>&1");
  Output out;
  out.status = run.status;
  std::istringstream lines(run.text);
  // getline drops the newline and adds no empty entry after a final one, so the size of lines is
  // the number of lines printed.
  for (std::string line; std::getline(lines, line);) out.lines.push_back(line);
  return out;
}

std::string ContentLevel(const char* name) {
  return std::string(GLACIUM_SOURCE_DIR) + "/content/levels/" + name;
}

/// The first level without its settled sheet, so the model grows from the divide.
/// A file name of this test and process in the temporary folder: ctest runs the tests side by
/// side, and other checkouts on the machine may run theirs.
std::string TempPath(const std::string& name) {
  // current_test_info() is null outside a running test, so this may only be called from within
  // one.
  return ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
         "-" + std::to_string(getpid()) + "-" + name;
}

// The path depends on the test and process, not on the call: a second call in the same test
// rewrites the same file.
std::string GrowingLevel() {
  Json level = Json::parse(std::ifstream(ContentLevel("1-first-shelf.json")));
  level["snapshot"] = nullptr;
  std::string path = TempPath("growing_level.json");
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // simulator opens the path.
  std::ofstream(path) << level.dump();
  return path;
}

TEST(GlaciumSim, PrintsSevenLinesOfAGrowingSheet) {
  Output out = RunSim("--level " + GrowingLevel() + " --steps 3000 --every 500");
  ASSERT_EQ(out.status, 0);
  // Step 0 is printed as well as each 500th step: 3000 / 500 = 6, plus one makes 7.
  ASSERT_EQ(out.lines.size(), 7u);
  std::size_t previous = 0;
  for (std::size_t i = 0; i < out.lines.size(); ++i) {
    Json line = Json::parse(out.lines[i]);
    EXPECT_EQ(line["step"].get<int>(), int(i) * 500);
    EXPECT_TRUE(line["groundingLineX"].is_number());
    std::size_t blocks = line["blocks"].size();
    // The first row has nothing to be compared with; from then on each row must hold strictly more
    // blocks than the one before.
    if (i > 0) {
      EXPECT_GT(blocks, previous) << "step " << i * 500;
    }
    previous = blocks;
  }
  Json last = Json::parse(out.lines.back())["blocks"][0];
  // Only the presence of these fields is checked, on the first block of the last row; their values
  // are free to change with the model.
  for (const char* field :
       {"center", "westWall", "eastWall", "westVelocity", "eastVelocity", "thickness", "elevation",
        "mass", "grounded", "isBerg", "willCalve", "destroyFlag", "minimumUV1", "minimumUV2"}) {
    EXPECT_TRUE(last.contains(field)) << field;
  }
}

TEST(GlaciumSim, SetWinsOverTheLevelAndCaptureWritesASnapshot) {
  std::string capture = TempPath("capture.json");
  Output out = RunSim("--level " + GrowingLevel() +
                      " --steps 1 --set currentInputVolumeRate=7 --capture " + capture);
  ASSERT_EQ(out.status, 0);
  // Without --every a run of one step prints a single row, and it is the row after the step, not
  // step 0.
  ASSERT_EQ(out.lines.size(), 1u);
  Json line = Json::parse(out.lines[0]);
  EXPECT_EQ(line["step"].get<int>(), 1);
  // The rate set on the command line shows up twice: as the thickness of the first block here and
  // as snowInput in the capture below. 7 is exact in a float, so plain equality holds.
  EXPECT_EQ(line["blocks"][0]["thickness"].get<float>(), 7.0f);
  std::ifstream file(capture);
  Json snapshot = Json::parse(file);
  EXPECT_EQ(snapshot["iceBlockArray"].size(), 1u);
  EXPECT_EQ(snapshot["snowInput"].get<float>(), 7.0f);
  std::filesystem::remove(capture);
}

TEST(GlaciumSim, CsvHasAHeaderAndARowForEveryStepFromTheStart) {
  std::string csv = TempPath("series.csv");
  // Clears any file left under this name, so the rows counted below come from this run.
  std::filesystem::remove(csv);
  Output out =
      RunSim("--level " + ContentLevel("3-classroom-antarctica.json") + " --steps 3 --csv " + csv);
  ASSERT_EQ(out.status, 0);
  std::ifstream file(csv);
  std::vector<std::string> rows;
  for (std::string row; std::getline(file, row);) rows.push_back(row);
  ASSERT_EQ(rows.size(), 5u) << "the header, step 0 and three steps";
  EXPECT_EQ(rows[0],
            "time_s,grounding_line_x_u,ice_volume_u2,ice_above_floatation_u2,sea_level_change_u,"
            "snowfall_u,ocean_melt_per_s,surface_melt_u_per_s,level");
  // rfind with position 0 matches only at the start of the row, so this is a prefix test.
  EXPECT_EQ(rows[1].rfind("0.00,", 0), 0u) << rows[1];
  std::vector<std::string> cells;
  std::stringstream first(rows[1]);
  for (std::string cell; std::getline(first, cell, ',');) cells.push_back(cell);
  // Nine cells match the nine header names; index 4 is sea_level_change_u and index 8 is level.
  ASSERT_EQ(cells.size(), 9u) << rows[1];
  EXPECT_EQ(cells[4], "0.000000") << "the sea starts where it is";
  EXPECT_EQ(cells[8], "3") << "the level's id";
  // Row 4 is step 3, and 0.06 s over three steps makes 0.02 s a step.
  EXPECT_EQ(rows[4].rfind("0.06,", 0), 0u) << rows[4];
  std::filesystem::remove(csv);

  Output refused = RunSim("--level " + ContentLevel("3-classroom-antarctica.json") +
                          " --steps 1 --csv " + ::testing::TempDir() + "no-such-folder/a.csv");
  EXPECT_EQ(refused.status, 2);
  // The sheet line and the problem share the pipe, in either order.
  bool named = false;
  for (const std::string& line : refused.lines)
    named |= line.find("no-such-folder") != std::string::npos;
  EXPECT_TRUE(named) << "the problem names the file";
}

TEST(GlaciumSim, SetAtMovesAControlOnceItsStepHasRun) {
  // The captured snapshot keeps the snowfall in force at the end.
  auto snowfallAfter = [](int steps) {
    std::string capture = TempPath("set_at_" + std::to_string(steps) + ".json");
    Output out = RunSim("--level " + GrowingLevel() + " --steps " + std::to_string(steps) +
                        " --set currentInputVolumeRate=2 --set-at 2:currentInputVolumeRate=9"
                        " --capture " +
                        capture);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a lambda returning
    // float cannot do.
    EXPECT_EQ(out.status, 0);
    float snow = Json::parse(std::ifstream(capture))["snowInput"].get<float>();
    std::filesystem::remove(capture);
    return snow;
  };
  // After one step the rate from --set still holds; after two the change given for step 2 has
  // taken over.
  EXPECT_EQ(snowfallAfter(1), 2.0f);
  EXPECT_EQ(snowfallAfter(2), 9.0f);
}

TEST(GlaciumSim, BadInputExitsTwoWithOneLine) {
  std::string bad = TempPath("bad.json");
  std::ofstream(bad) << R"({"bedrock":{"keys":[{"time":0,"value":true}]}})";
  struct Case {
    // The expected text may stand anywhere in the line, so a case need not spell out what comes
    // before it.
    std::string arguments, expected;
  } cases[] = {
      {"--level " + bad, "$.bedrock.keys[0].value: expected a number"},
      {"--level /nonexistent/levels/1.json", "cannot open the file"},
      {"--level " + ContentLevel("1-first-shelf.json") + " --set iceRheology=0",
       "--set iceRheology=0: must be greater than 0"},
      {"--level " + ContentLevel("1-first-shelf.json") + " --set calveFrequency=0",
       "--set calveFrequency=0: must be at least 1"},
      {"--level " + ContentLevel("1-first-shelf.json") + " --set nothing=1", "--set nothing=1"},
      {"--level " + ContentLevel("1-first-shelf.json") + " --set-at currentMeltRate=1",
       "--set-at currentMeltRate=1: expected STEP:FIELD=VALUE"},
      {"--level " + ContentLevel("1-first-shelf.json") + " --set-at -5:currentMeltRate=1",
       "expected a step count of 0 or more"},
      // Checked before the run, not when the step comes.
      {"--level " + ContentLevel("1-first-shelf.json") + " --set-at 900:currentMeltRate=warm",
       "--set-at 900:currentMeltRate=warm: expected a finite number"},
      {"--steps 3", "--level"},
  };
  for (const Case& c : cases) {
    Output out = RunSim(c.arguments);
    EXPECT_EQ(out.status, 2) << c.arguments;
    // One line over both streams also means that no row was printed before the refusal. It must be
    // an ASSERT, since lines[0] is read next.
    ASSERT_EQ(out.lines.size(), 1u) << c.arguments;
    EXPECT_NE(out.lines[0].find(c.expected), std::string::npos) << out.lines[0];
  }
  std::filesystem::remove(bad);
}

TEST(GlaciumSim, ARunIntoNonFiniteNumbersFailsInsteadOfPrintingThem) {
  std::string level = TempPath("flood.json");
  // 3e38 still fits in a float, whose largest value is about 3.4e38, but twice that does not.
  std::ofstream(level) << R"({"inputVolume":3e38,"enableInputVolume":true,)"
                       << R"("bedrock":{"keys":[{"time":0,"value":2},{"time":60,"value":-20}]}})";
  std::string arguments[] = {
      "--level " + level + " --steps 50",
      "--level " + ContentLevel("1-first-shelf.json") +
          " --steps 60 --every 20 --set debugSimSpeedMod=1e30",
  };
  for (const std::string& argument : arguments) {
    Output out = RunSim(argument);
    EXPECT_EQ(out.status, 1) << argument;
    // Standard error comes through unbuffered, ahead of the rows printed before the fault.
    int reasons = 0;
    for (const std::string& line : out.lines) {
      reasons += line.find("is not a finite number") != std::string::npos;
      // JSON has no way to write nan or infinity, and writers commonly put null instead, so null
      // is looked for too. The reason line is searched as well; "not a finite number" contains
      // none of the three words.
      for (const char* word : {"nan", "inf", "null"})
        EXPECT_EQ(line.find(word), std::string::npos) << line;
    }
    EXPECT_EQ(reasons, 1) << argument;
  }
  std::filesystem::remove(level);
}

}  // namespace
}  // namespace glacium

#endif  // GLACIUM_SIM_BINARY
