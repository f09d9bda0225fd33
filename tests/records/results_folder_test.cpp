/*
 * Tests how ResultsFolder names results files and adds lines to them. SafePart reduces a text to
 * characters usable in a file name, and FileName joins class, player, date and PC id out of such
 * parts. Append must be repeatable, since lines may be sent again after an interruption, and must
 * refuse a folder that is not there.
 */
#include "records/results_folder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "records/line_file.h"
#include "tests/own_temp_path.h"

namespace glacium {
namespace {

TEST(ResultsFolderTest, NamePartsAreSafeOnAnyFileSystem) {
  // Replacement goes byte by byte: the ø takes two bytes in UTF-8 and so becomes two underscores.
  // An empty text still gives one character, and long texts are cut to 32.
  const std::pair<std::string, std::string> cases[] = {
      {"Mia", "Mia"},
      {"", "_"},
      {"../../etc", "______etc"},
      {"Søren", "S__ren"},
      {"a b/c\\d:e*f?g", "a_b_c_d_e_f_g"},
      {std::string(40, 'x'), std::string(32, 'x')},
  };
  for (const auto& [text, safe] : cases) EXPECT_EQ(ResultsFolder::SafePart(text), safe) << text;
  EXPECT_EQ(ResultsFolder::FileName("5b", "Mia Lund", "2027-01-02", "a1b2c3d4"),
            "5b-Mia_Lund-2027-01-02-a1b2c3d4.jsonl");
}

class ResultsFolderAppendTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // A line with nothing but an id is enough here, as the id tells copies apart.
  static std::string Line(const std::string& id) { return nlohmann::json({{"id", id}}).dump(); }

  std::filesystem::path folder_ = testing_support::OwnTempPath("results-folder");
};

TEST_F(ResultsFolderAppendTest, LinesCopiedAgainAreThereOnce) {
  ASSERT_EQ(ResultsFolder::Append(folder_, "f.jsonl", {Line("a"), Line("b")}), "");
  // Only c is new, so it alone is added after a and b; the order of the repeated lines changes
  // nothing.
  ASSERT_EQ(ResultsFolder::Append(folder_, "f.jsonl", {Line("b"), Line("c"), Line("a")}), "");
  EXPECT_EQ(LineFile::Read(folder_ / "f.jsonl").lines,
            (std::vector<std::string>{Line("a"), Line("b"), Line("c")}));
}

TEST_F(ResultsFolderAppendTest, AMissingFolderIsNeverMade) {
  // If the folder were created, the results would land in a place where nobody looks for them, as
  // with a stick that is not plugged in.
  const std::filesystem::path away = folder_ / "stick";
  EXPECT_NE(ResultsFolder::Append(away, "f.jsonl", {Line("a")}), "");
  EXPECT_FALSE(std::filesystem::exists(away));
}

}  // namespace
}  // namespace glacium
