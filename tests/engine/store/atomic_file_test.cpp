/*
 * Checks that AtomicFile replaces a file whole or not at all, and that its cleanup takes leftover
 * temporaries but spares their neighbours. The tests use real files in a folder that the fixture
 * wipes before and after, so an interrupted run cannot affect the next.
 */
#include "engine/store/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/engine/file_size_limit.h"
#include "tests/own_temp_path.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AtomicFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = glacium::testing_support::OwnTempPath("atomic_file_test");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(AtomicFileTest, AWriteCutOffByAFileSizeLimitKeepsTheOldFileAndLeavesNoTemporary) {
  fs::path file = folder_ / "data.csv";
  std::ofstream(file) << "old\n";
  std::error_code error;
  {
    // The 100 bytes written next exceed this limit of 8. The block confines the limit to that one
    // write.
    testing_support::FileSizeLimit limit(8);
    error = AtomicFile::Write(file, std::string(100, 'x'));
  }
  EXPECT_EQ(error, std::errc::file_too_large) << error.message();
  EXPECT_EQ(ReadAll(file), "old\n");
  EXPECT_FALSE(fs::exists(folder_ / "data.csv.tmp"));

  // Write returns an error code, which converts to false when it holds no error, so this expects
  // success.
  EXPECT_FALSE(AtomicFile::Write(file, "new\n"));
  EXPECT_EQ(ReadAll(file), "new\n");
}

TEST_F(AtomicFileTest, OnlyTheFilesOwnRegularTemporariesAreRemoved) {
  struct Case {
    const char* name;
    bool removed;
  } cases[] = {
      {"data.csv.tmp", true},   {"data.csv.tmp.4711", true}, {"data.csv", false},
      {"other.csv.tmp", false}, {"data.csv.bak", false},     {"settings.json.tmp", false},
  };
  for (const Case& c : cases) std::ofstream(folder_ / c.name) << "x";
  // It shares the temporaries' name prefix, so being a folder is what must spare it.
  fs::create_directory(folder_ / "data.csv.tmp-folder");
  AtomicFile::RemoveStaleTemporaries(folder_ / "data.csv");
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder_ / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder_ / "data.csv.tmp-folder")) << "not a regular file";
}

}  // namespace
}  // namespace engine
