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

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SeriesCsv, HeaderThenOneRowASampleWithAnEmptyCellForNoGroundingLine) {
  ScienceSeries series(2);
  series.Push({0.5f, 31.25f, 812.5f, 120.0f, 0.0f});
  series.Push({1.0f, std::nanf(""), 800.0f, 106.25f, 0.0125f});
  series.Push({1.5f, 30.0f, 790.0f, 97.75f, 0.02f});  // drops the first
  EXPECT_EQ(SeriesCsv::Text(series),
            "time_s,grounding_line_x_u,ice_volume_u2,ice_above_floatation_u2,sea_level_change_u\n"
            "1.00,,800.000,106.250,0.012500\n"
            "1.50,30.000,790.000,97.750,0.020000\n");
  EXPECT_EQ(SeriesCsv::Text(ScienceSeries(4)), SeriesCsv::Header());
}

TEST(SeriesCsv, WritesBesideTheSettingsFileThroughARename) {
  fs::path folder = testing_support::OwnTempPath("series_csv_test");
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::path path = SeriesCsv::PathBeside(folder / "settings.json");
  EXPECT_EQ(path, folder / "glacium-data.csv");

  std::ofstream(path) << "old data that is longer than the new\n";
  EXPECT_EQ(SeriesCsv::WriteAtomically(path, "a,b\n1,2\n"), "");
  EXPECT_EQ(ReadAll(path), "a,b\n1,2\n");
  EXPECT_FALSE(fs::exists(folder / "glacium-data.csv.tmp")) << "no temporary is left behind";
  fs::remove_all(folder);
}

TEST(SeriesCsv, AFolderThatIsNotThereIsReportedAndLeavesNothing) {
  fs::path path = testing_support::OwnTempPath("series_csv_missing") / "glacium-data.csv";
  std::string problem = SeriesCsv::WriteAtomically(path, "a\n");
  EXPECT_NE(problem.find(path.parent_path().string()), std::string::npos) << problem;
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace glacium
