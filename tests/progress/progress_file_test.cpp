/*
 * Checks the copying of progress out to a file and back in, through PrefsManager's open store. The
 * fixture stores known progress; tests export it, open another store to play the part of a second
 * computer, and import the file there. A successful import replaces what was stored and keeps the
 * old settings beside the new ones. A refused file must leave the values in memory and the bytes
 * on disk as they were.
 */
#include "progress/progress_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "progress/prefs_manager.h"
#include "tests/own_temp_path.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are, so two results can be compared byte for byte. A file
// that cannot be opened gives an empty text.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the file is complete when the caller
// goes on.
void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Starts each test with 3 stars and 120 points on level 1, which from an empty store also make the
// totals 3 and 120.
class ProgressFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing_support::OwnTempPath("progress-file");
    // Clears what an earlier run may have left, since old exports would change which one is the
    // newest.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
    PrefsManager::Open(folder_ / "data" / "settings.json");
    PrefsManager::SetStarsForLevel(1, 3);
    PrefsManager::SetPointsForLevel(1, 120);
    PrefsManager::SetPenguinPurchased(2, true);
    PrefsManager::SetVolume(0.4f);
    // The volume alone is not saved by its setter; this call saves the store and takes the 0.4
    // with it.
    PrefsManager::SetLanguage("da");
  }
  void TearDown() override {
    // PrefsManager is static and stays open after the test, so it is moved off the test's settings
    // file before the folder is deleted.
    PrefsManager::Open(folder_ / "closed.json");
    fs::remove_all(folder_);
  }
  // SetUp does not create this folder; the first export has to make it, parents included.
  fs::path Exports() const { return folder_ / "Documents" / "Glacium"; }

  fs::path folder_;
};

TEST_F(ProgressFileTest, AnExportImportedElsewhereGivesTheSameProgressAndKeepsWhatItReplaced) {
  ProgressFile::Result exported = ProgressFile::Export(Exports());
  ASSERT_EQ(exported.problem, "");
  EXPECT_EQ(exported.file.parent_path(), Exports());
  EXPECT_EQ(exported.file.filename().string().rfind(ProgressFile::EXPORT_PREFIX, 0), 0u);
  // The settings file's own format, version included.
  EXPECT_NE(ReadAll(exported.file).find("\"version\": 1"), std::string::npos);

  // Another computer, with progress of its own.
  PrefsManager::Open(folder_ / "other" / "settings.json");
  // Points that differ from the exported ones show whether the import replaces or adds: the result
  // must be 120, not 127.
  PrefsManager::SetPoints(7);
  PrefsManager::Save();
  ProgressFile::Result imported = ProgressFile::Import(exported.file);
  ASSERT_EQ(imported.problem, "");
  EXPECT_EQ(PrefsManager::GetStarsForLevel(1), 3);
  EXPECT_EQ(PrefsManager::Stars(), 3);
  EXPECT_EQ(PrefsManager::Points(), 120);
  EXPECT_TRUE(PrefsManager::IsPenguinPurchased(2));
  EXPECT_FLOAT_EQ(PrefsManager::Volume(), 0.4f);
  EXPECT_EQ(PrefsManager::Language(), "da");
  // Saved, and what was there before kept beside it.
  EXPECT_EQ(engine::SettingsStore(folder_ / "other" / "settings.json").GetInt("Points"), 120);
  // The file kept from before the import still holds the 7 points, so the replaced progress can be
  // found again.
  EXPECT_EQ(engine::SettingsStore(folder_ / "other" / ProgressFile::BEFORE_IMPORT).GetInt("Points"),
            7);
}

TEST_F(ProgressFileTest, ExportsNeverWriteOverEachOtherAndTheNewestIsFoundByName) {
  EXPECT_EQ(ProgressFile::NewestExport(Exports()), fs::path()) << "no folder yet";
  fs::path first = ProgressFile::Export(Exports()).file;
  fs::path second = ProgressFile::Export(Exports()).file;
  // The two exports follow each other closely, often within one second, so the time alone cannot
  // keep their names apart.
  ASSERT_NE(first, second);
  EXPECT_TRUE(fs::is_regular_file(first));
  EXPECT_TRUE(fs::is_regular_file(second));
  // Files that are no exports are passed over, whatever their names sort as.
  Write(Exports() / "zebra.json", "{}");
  Write(Exports() / "glacium-progress-9999.txt", "{}");
  // One stray file sorts after the exports but lacks their prefix; the other has the prefix but
  // the wrong ending.
  EXPECT_EQ(ProgressFile::NewestExport(Exports()), second);
  // Within one second the count after the time decides, as a number.
  for (const char* name :
       {"glacium-progress-2030-05-06-070809.json", "glacium-progress-2030-05-06-070809-2.json",
        "glacium-progress-2030-05-06-070809-10.json"})
    Write(Exports() / name, "{}");
  // Compared as text, "-2" would come after "-10", because '2' is greater than '1'. The name
  // without a count comes before both.
  EXPECT_EQ(ProgressFile::NewestExport(Exports()).filename(),
            "glacium-progress-2030-05-06-070809-10.json");
}

TEST_F(ProgressFileTest, AnExportWhereNoFolderCanBeMadeSaysSo) {
  Write(folder_ / "a-file", "");
  // A plain file stands where the parent folder should be, so the folder cannot be created.
  ProgressFile::Result result = ProgressFile::Export(folder_ / "a-file" / "Glacium");
  EXPECT_NE(result.problem, "");
}

// Each text has a fault, and the message must contain the field or reason given beside it. The
// faults cover broken JSON, a missing or different version, unknown sections, wrong types, a key
// present in two sections and values out of range. 4294967296 is 2 to the power 32 and does not
// fit a 32-bit int.
TEST_F(ProgressFileTest, ABadFileIsRefusedByItsFieldAndChangesNothing) {
  struct Case {
    const char* text;
    const char* named;
  };
  const Case cases[] = {
      {"not json", "not valid JSON"},
      {"[1]", "no JSON object"},
      {R"({"int":{"Stars":1}})", "version: missing"},
      {R"({"version":2,"int":{}})", "version: 2"},
      {R"({"version":1,"int":[]})", "int: not an object"},
      {R"({"version":1,"int":{"Stars":1.5}})", "int.Stars:"},
      {R"({"version":1,"int":{"Stars":4294967296}})", "int.Stars:"},
      {R"({"version":1,"float":{"Volume":"loud"}})", "float.Volume:"},
      {R"({"version":1,"int":{"Volume":1},"float":{"Volume":1}})", "float.Volume:"},
      {R"({"version":1,"int":{},"extra":{}})", "extra:"},
      {R"({"version":1,"int":{"PlayMusic":2}})", "PlayMusic:"},
      {R"({"version":1,"int":{"Stars3":4}})", "Stars3:"},
      {R"({"version":1,"int":{"Points":-5}})", "Points:"},
      {R"({"version":1,"int":{"TextSize":110}})", "TextSize:"},
      {R"({"version":1,"int":{"Language":5}})", "Language:"},
      {R"({"version":1,"int":{"Volume":1}})", "Volume:"},
      {R"({"version":1,"float":{"Volume":1.5}})", "Volume:"},
      {R"({"version":1,"float":{"Stars":1.0}})", "Stars:"},
  };
  // Brings the file level with the store first, so the bytes taken next are a fair measure for
  // every case.
  PrefsManager::Save();
  const std::string before = ReadAll(folder_ / "data" / "settings.json");
  for (const Case& c : cases) {
    fs::path file = folder_ / "bad.json";
    Write(file, c.text);
    ProgressFile::Result result = ProgressFile::Import(file);
    EXPECT_NE(result.problem.find(c.named), std::string::npos)
        << c.text << " gave \"" << result.problem << "\"";
    // The getters show that the store in memory is untouched; the byte comparison below shows the
    // same for the disk.
    EXPECT_EQ(PrefsManager::Points(), 120) << c.text;
    EXPECT_EQ(PrefsManager::GetStarsForLevel(1), 3) << c.text;
    EXPECT_EQ(ReadAll(folder_ / "data" / "settings.json"), before) << c.text;
    EXPECT_TRUE(fs::exists(file)) << "a refused file stays where it was";
  }
  // The copy of the old settings belongs to an import that goes through; a refused one leaves none
  // behind.
  EXPECT_FALSE(fs::exists(folder_ / "data" / ProgressFile::BEFORE_IMPORT));
}

TEST_F(ProgressFileTest, WhatIsNoFileOrTooLargeIsRefused) {
  fs::create_directories(folder_ / "a-folder.json");
  // The padding alone has the largest allowed size, so with the text around it the file is over
  // the limit.
  std::string large = R"({"version":1,"int":{"Stars":0},"pad":")" +
                      std::string(engine::SettingsStore::MAX_STRICT_BYTES, 'x') + "\"}";
  Write(folder_ / "large.json", large);
  // A path with nothing there, a folder whose name ends like a settings file, and the file that is
  // too large: each must come back as a problem, with the points unchanged.
  for (fs::path file :
       {folder_ / "missing.json", folder_ / "a-folder.json", folder_ / "large.json"}) {
    ProgressFile::Result result = ProgressFile::Import(file);
    EXPECT_NE(result.problem, "") << file;
    EXPECT_EQ(PrefsManager::Points(), 120) << file;
  }
}

}  // namespace
}  // namespace glacium
