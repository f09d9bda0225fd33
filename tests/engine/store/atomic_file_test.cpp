#include "engine/store/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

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

/// A file-size limit for the test's own process, with the signal ignored as the game does;
/// both are put back at the end.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  void (*handler_)(int) = nullptr;
};

TEST_F(AtomicFileTest, AWriteCutOffByAFileSizeLimitKeepsTheOldFileAndLeavesNoTemporary) {
  fs::path file = folder_ / "data.csv";
  std::ofstream(file) << "old\n";
  std::error_code error;
  {
    FileSizeLimit limit(8);
    error = AtomicFile::Write(file, std::string(100, 'x'));
  }
  EXPECT_EQ(error, std::errc::file_too_large) << error.message();
  EXPECT_EQ(ReadAll(file), "old\n");
  EXPECT_FALSE(fs::exists(folder_ / "data.csv.tmp"));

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
  fs::create_directory(folder_ / "data.csv.tmp-folder");
  AtomicFile::RemoveStaleTemporaries(folder_ / "data.csv");
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder_ / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder_ / "data.csv.tmp-folder")) << "not a regular file";
}

}  // namespace
}  // namespace engine
