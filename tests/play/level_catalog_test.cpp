/*
 * Checks, against real folders on disk, how a level is looked up by the id inside its JSON and
 * what comes back when the lookup fails. A test fills the `levels/` folder of a content folder
 * named after itself, then passes the content folder's path to LevelCatalog::Find, which yields a
 * level or a one-line error. Files stay until the test ends, so later steps also see what earlier
 * ones wrote.
 */
#include "play/level_catalog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace glacium {
namespace {

namespace fs = std::filesystem;

class LevelCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content = fs::path(::testing::TempDir()) /
              ("level_catalog_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(content / "levels");
  }
  void TearDown() override { fs::remove_all(content); }

  void Write(const std::string& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // lookup reads it.
    std::ofstream(content / "levels" / file) << text;
  }

  fs::path content;
};

TEST_F(LevelCatalogTest, FindsTheLevelByItsIdNotItsFileName) {
  // Ids 4, 1, 4: the repeated id must give "four" from 1-a.json, neither "second four" nor an
  // error.
  Write("1-a.json", R"({"id": 4, "name": "four"})");
  Write("2-b.json", R"({"id": 1, "name": "one"})");
  Write("3-c.json", R"({"id": 4, "name": "second four"})");
  Write("notes.txt", "not a level");
  struct Case {
    int id;
    const char* name;
  } cases[] = {{1, "one"}, {4, "four"}};
  for (const Case& c : cases) {
    LevelCatalog::Result found = LevelCatalog::Find(content.string(), c.id);
    ASSERT_TRUE(found.level) << found.error;
    EXPECT_EQ(found.level->name, c.name);
  }
}

TEST_F(LevelCatalogTest, ProblemsNameTheFileOrTheFolder) {
  struct Case {
    const char* file;
    const char* text;
    int id;
    const char* mentions;
  } cases[] = {
      {"1-good.json", R"({"id": 1})", 2, "no level file has the id 2"},
      // broken even though another file holds the id
      {"2-bad.json", R"({"id": "two"})", 1, "2-bad.json"},
  };
  for (const Case& c : cases) {
    Write(c.file, c.text);
    LevelCatalog::Result found = LevelCatalog::Find(content.string(), c.id);
    EXPECT_FALSE(found.level) << c.file;
    EXPECT_NE(found.error.find(c.mentions), std::string::npos) << found.error;
    EXPECT_EQ(found.error.find('\n'), std::string::npos) << found.error;
  }
  // A FIFO would hold every start for ever; it is named and refused instead.
  fs::remove(content / "levels" / "2-bad.json");
  // 1-good.json still holds id 1, so the lookup below can fail only because of the FIFO.
  ASSERT_EQ(::mkfifo((content / "levels" / "3-fifo.json").c_str(), 0600), 0);
  LevelCatalog::Result fifo = LevelCatalog::Find(content.string(), 1);
  EXPECT_FALSE(fifo.level);
  EXPECT_NE(fifo.error.find("3-fifo.json\" is not a regular file"), std::string::npos)
      << fifo.error;
  LevelCatalog::Result missing = LevelCatalog::Find((content / "nowhere").string(), 1);
  EXPECT_FALSE(missing.level);
  EXPECT_NE(missing.error.find("nowhere"), std::string::npos) << missing.error;
}

}  // namespace
}  // namespace glacium
