/*
 * Checks the way a recorded series becomes a CSV file on disk. StyleFor picks the separators from
 * the decimal mark and Text lays out the rows; FileName and FreePath settle on a name not yet
 * taken, and WriteAtomically puts the text there through a temporary beside it.
 * RemoveStaleTemporaries clears temporaries that an interrupted save left. The file tests work in
 * folders of their own under a temporary path and empty them first.
 */
#include "instruments/series_csv.h"
#include "tests/own_temp_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace glacium {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so a missing file fails the comparison with
// its expected content.
std::string ReadAll(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Three samples go into room for two, so the row for 0.50 s must be absent from the text. The NaN
// in the second sample must come out as an empty cell, with its separators kept so that later
// columns stay in place.
ScienceSeries TwoKept() {
  ScienceSeries series(2);
  series.Push({0.5f, 31.25f, 812.5f, 120.0f, 0.0f, 1.5f, 0.01f, 0.01f});
  series.Push({1.0f, std::nanf(""), 800.0f, 106.25f, 0.0125f, 20.0f, 0.25f, 0.5f});
  series.Push({1.5f, 30.0f, 790.0f, 97.75f, -0.02f, 7.5f, 1.0f, 0.125f});  // drops the first
  return series;
}

TEST(SeriesCsv, EnglishHasCommasAndPointsGermanSemicolonsAndDecimalCommas) {
  struct Case {
    // A decimal comma rules out the comma as cell separator, because "1,50" would then read as two
    // cells; the semicolon takes its place.
    char decimalMark;
    const char* text;
  } cases[] = {
      {'.',
       "time_s,grounding_line_x_u,ice_volume_u2,ice_above_floatation_u2,sea_level_change_u,"
       "snowfall_u,ocean_melt_per_s,surface_melt_u_per_s,level\n"
       "1.00,,800.000,106.250,0.012500,20.000,0.2500,0.5000,3\n"
       "1.50,30.000,790.000,97.750,-0.020000,7.500,1.0000,0.1250,3\n"},
      {',',
       "time_s;grounding_line_x_u;ice_volume_u2;ice_above_floatation_u2;sea_level_change_u;"
       "snowfall_u;ocean_melt_per_s;surface_melt_u_per_s;level\n"
       "1,00;;800,000;106,250;0,012500;20,000;0,2500;0,5000;3\n"
       "1,50;30,000;790,000;97,750;-0,020000;7,500;1,0000;0,1250;3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimalMark);
    const SeriesCsv::Style style = SeriesCsv::StyleFor(c.decimalMark);
    // The level passed in, 3, is repeated as the last cell of each row.
    EXPECT_EQ(SeriesCsv::Text(TwoKept(), 3, style), c.text);
    EXPECT_EQ(SeriesCsv::Text(ScienceSeries(4), 3, style), SeriesCsv::Header(style))
        << "an empty series is the header alone";
  }
}

TEST(SeriesCsv, FileNameHoldsTheLevelAndTheLocalTimeOfTheSave) {
  std::tm when{};
  // std::tm counts years from 1900 and months from 0, so month 0 is January.
  when.tm_year = 2027 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 2;
  when.tm_hour = 20;
  when.tm_min = 15;
  when.tm_sec = 4;
  // The level is padded to two digits, and hyphens stand between hours, minutes and seconds
  // because a colon is not allowed in file names on every platform.
  EXPECT_EQ(SeriesCsv::FileName(3, when), "glacium-level-03-2027-01-02T20-15-04.csv");
  EXPECT_EQ(SeriesCsv::FileName(12, when), "glacium-level-12-2027-01-02T20-15-04.csv");
}

TEST(SeriesCsv, ASecondSaveInTheSameSecondGetsItsOwnFile) {
  fs::path folder = testing_support::OwnTempPath("series_csv_free");
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string name = "glacium-level-03-2027-01-02T20-15-04.csv";
  EXPECT_EQ(SeriesCsv::FreePath(folder, name), folder / name);
  std::ofstream(folder / name) << "first";
  EXPECT_EQ(SeriesCsv::FreePath(folder, name),
            folder / "glacium-level-03-2027-01-02T20-15-04-2.csv");
  // With the plain name and "-2" both taken, the search has to go on to "-3".
  std::ofstream(folder / "glacium-level-03-2027-01-02T20-15-04-2.csv") << "second";
  EXPECT_EQ(SeriesCsv::FreePath(folder, name),
            folder / "glacium-level-03-2027-01-02T20-15-04-3.csv");
  EXPECT_EQ(ReadAll(folder / name), "first") << "nothing saved before is replaced";
  fs::remove_all(folder);
}

TEST(SeriesCsv, WritesThroughARenameAndLeavesNoTemporary) {
  fs::path folder = testing_support::OwnTempPath("series_csv_test");
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::path path = folder / "glacium-level-01-2027-01-02T20-15-04.csv";
  // An empty string means success; otherwise the result is the problem in words.
  EXPECT_EQ(SeriesCsv::WriteAtomically(path, "a,b\n1,2\n"), "");
  EXPECT_EQ(ReadAll(path), "a,b\n1,2\n");
  EXPECT_FALSE(fs::exists(fs::path(path.string() + ".tmp"))) << "no temporary is left behind";
  fs::remove_all(folder);
}

TEST(SeriesCsv, AFolderThatIsNotThereIsReportedAndLeavesNothing) {
  fs::path path = testing_support::OwnTempPath("series_csv_missing") / "glacium-level-01.csv";
  std::string problem = SeriesCsv::WriteAtomically(path, "a\n");
  // The message has to name the folder, which is what the reader can do something about.
  EXPECT_NE(problem.find(path.parent_path().string()), std::string::npos) << problem;
  EXPECT_FALSE(fs::exists(path));
}

TEST(SeriesCsv, OnlyTheTemporariesOfCutOffSavesAreRemoved) {
  fs::path folder = testing_support::OwnTempPath("series_csv_stale");
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The second name ends like a temporary but does not start like a save, so the ending alone must
  // not be enough to delete a file.
  const char* kept[] = {"glacium-level-03-2027-01-02T20-15-04.csv", "notes.csv.tmp",
                        "homework.txt"};
  for (const char* name : kept) std::ofstream(folder / name) << "keep";
  std::ofstream(folder / "glacium-level-03-2027-01-02T20-15-05.csv.tmp") << "half a fi";
  SeriesCsv::RemoveStaleTemporaries(folder);
  for (const char* name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_FALSE(fs::exists(folder / "glacium-level-03-2027-01-02T20-15-05.csv.tmp"));
  SeriesCsv::RemoveStaleTemporaries(folder / "not-there");  // quietly nothing
  fs::remove_all(folder);
}

}  // namespace
}  // namespace glacium
