/*
 * Tests LineFile, which reads, appends to and replaces files made of whole lines, against real
 * files in a scratch folder. Put and Bytes go around LineFile, so each test sets up and checks the
 * exact bytes on disk. The rule running through the tests is that a line counts only once its
 * newline is there, and that a failed append changes nothing. Append and Replace report success as
 * an empty string.
 */
#include "records/line_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/own_temp_path.h"

namespace glacium {
namespace {

class LineFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing_support::OwnTempPath("line-file");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void Put(const std::string& bytes) const { std::ofstream(file_, std::ios::binary) << bytes; }
  std::string Bytes() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // folder_ is set in SetUp but file_ when the fixture is built, so both must use the same name
  // for the file to lie in the folder.
  std::filesystem::path folder_;
  std::filesystem::path file_ = testing_support::OwnTempPath("line-file") / "lines.jsonl";
};

TEST_F(LineFileTest, ATornLastLineIsNeverReadAndIsCutBeforeTheNextAppend) {
  // Two whole lines, a blank one and a torn one. Read skips the blank line, while Append cuts only
  // the torn bytes and leaves the blank line in the file.
  Put("{\"a\":1}\n\n{\"b\":2}\n{\"c\":");
  LineFile::Contents read = LineFile::Read(file_);
  EXPECT_EQ(read.lines, (std::vector<std::string>{"{\"a\":1}", "{\"b\":2}"}));
  EXPECT_TRUE(read.tornTail);
  ASSERT_EQ(LineFile::Append(file_, "{\"d\":4}\n"), "");
  EXPECT_EQ(Bytes(), "{\"a\":1}\n\n{\"b\":2}\n{\"d\":4}\n");
  EXPECT_FALSE(LineFile::Read(file_).tornTail);
}

TEST_F(LineFileTest, AFileOfOnlyATornLineIsCutToNothing) {
  // With no newline anywhere there is no whole line to keep, so the cut goes back to the start of
  // the file.
  Put("{\"half");
  ASSERT_EQ(LineFile::Append(file_, "x\n"), "");
  EXPECT_EQ(Bytes(), "x\n");
}

TEST_F(LineFileTest, AMissingFileReadsAsEmptyAndAppendMakesIt) {
  LineFile::Contents read = LineFile::Read(file_);
  EXPECT_TRUE(read.lines.empty());
  // A file that does not exist yet is the normal first use and must not be reported as a problem.
  EXPECT_TRUE(read.problem.empty());
  ASSERT_EQ(LineFile::Append(file_, "one\ntwo\n"), "");
  EXPECT_EQ(LineFile::Read(file_).lines, (std::vector<std::string>{"one", "two"}));
}

// The file-size limit stands in for a full disk: the write stops part way, as on a full stick.
TEST_F(LineFileTest, AWriteTheDiskCannotHoldLeavesTheFileAsItWas) {
  const std::string before = "{\"kept\":1}\n";
  Put(before);
  // The size limit holds for a whole process, so it is set in a child and the test program keeps
  // its own limits.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The file holds 11 bytes, so the limit is 21 and only 10 of the 101 new bytes fit. With
    // SIGXFSZ ignored, the write fails with an error instead of killing the child.
    rlimit limit{rlim_t(before.size() + 10), rlim_t(before.size() + 10)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool refused = !LineFile::Append(file_, std::string(100, 'x') + "\n").empty();
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // An exit status means something only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the append said it was written";
  EXPECT_EQ(Bytes(), before);
}

TEST_F(LineFileTest, ReplaceSwapsTheWholeFileAndLeavesNoTemporaryBehind) {
  Put("old\n");
  ASSERT_EQ(LineFile::Replace(file_, "new\n"), "");
  EXPECT_EQ(Bytes(), "new\n");
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    (void)entry;
    ++entries;
  }
  // Only the replaced file may remain in the folder.
  EXPECT_EQ(entries, 1);
}

TEST_F(LineFileTest, ALinkOrAFolderInPlaceOfTheFileIsRefused) {
  // The link points at a file that does not exist; an append that followed it would create that
  // file.
  std::filesystem::create_symlink(folder_ / "elsewhere", file_);
  EXPECT_NE(LineFile::Append(file_, "x\n"), "");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "elsewhere"));
  std::filesystem::remove(file_);
  std::filesystem::create_directory(file_);
  EXPECT_NE(LineFile::Append(file_, "x\n"), "");
}

}  // namespace
}  // namespace glacium
