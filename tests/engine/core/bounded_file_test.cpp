/*
 * Checks name resolution, size-limited reading and folder listing against a real directory tree
 * that is rebuilt for every test. The tree mixes plain files with a FIFO, a subfolder and symbolic
 * links, because those are the entries that could block a read, never end it or lead outside the
 * folder. Resolving and reading give either a result or a problem text, while a listing gives kept
 * files, skipped entries and an error flag.
 */
#include "engine/core/bounded_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/own_temp_path.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A folder of the test's own: `inside/` holds a file, a FIFO and links in and out of it;
/// `outside.json` lies beside it.
class BoundedFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests running side by side do not share a tree.
    root_ = glacium::testing_support::OwnTempPath(
        std::string("bounded_file-") +
        testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an interrupted run would make mkfifo and create_symlink fail, since both refuse
    // an existing name.
    fs::remove_all(root_);
    fs::create_directories(inside() / "sub");
    Write(inside() / "sub" / "file.json", "{}");
    Write(root_ / "outside.json", "{\"secret\":1}");
    ASSERT_EQ(::mkfifo((inside() / "fifo.json").c_str(), 0600), 0);
    // Relative targets count from the link's own folder, so "../outside.json" means the file
    // beside `inside/`.
    fs::create_symlink("sub/file.json", inside() / "link-in.json");
    fs::create_symlink("../outside.json", inside() / "link-out.json");
    fs::create_symlink("/dev/zero", inside() / "zero.json");
  }
  // Links are removed themselves and not followed, so /dev/zero is untouched.
  void TearDown() override { fs::remove_all(root_); }

  fs::path inside() const { return root_ / "inside"; }
  static void Write(const fs::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(file, std::ios::binary) << text;
  }

  fs::path root_;
};

TEST_F(BoundedFileTest, ANameIsKeptOnlyWhenItStaysInsideItsFolderAndIsNoSpecialFile) {
  // Names are judged by where they end up: "sub/../sub/file.json" stays inside, while
  // "sub/../../outside.json" goes down one level and up two. Links are judged by their target, so
  // zero.json counts as leading out, not as a special file.
  const struct {
    const char* name;
    const char* problem;  // empty: kept
  } cases[] = {
      {"sub/file.json", ""},
      {"sub/../sub/file.json", ""},
      {"link-in.json", ""},
      {"sub/not-yet.json", ""},  // reading it says it is missing
      {"", "names no file"},
      {"/etc/passwd", "is an absolute path"},
      {"../outside.json", "leads out of the folder"},
      {"sub/../../outside.json", "leads out of the folder"},
      {"link-out.json", "leads out of the folder"},
      {"zero.json", "leads out of the folder"},
      {"fifo.json", "is not a regular file"},
      {"sub", "is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoundedFile::Resolved resolved = BoundedFile::Resolve(inside().string(), c.name);
    if (*c.problem == '\0') {
      EXPECT_EQ(resolved.problem, "");
      // A kept path is the folder joined with the name as written; dots and links are not replaced
      // by what they resolve to.
      EXPECT_EQ(resolved.path, (inside() / c.name).string());
    } else {
      EXPECT_EQ(resolved.path, "");
      EXPECT_NE(resolved.problem.find(c.problem), std::string::npos) << resolved.problem;
      if (*c.name) {
        EXPECT_NE(resolved.problem.find(c.name), std::string::npos) << resolved.problem;
      }
    }
  }
}

TEST_F(BoundedFileTest, AReadTakesAWholeRegularFileUpToItsLimitAndRefusesTheRestAtOnce) {
  Write(inside() / "four.json", "1234");
  // The limit is inclusive: four bytes pass with a limit of 4 and are refused with 3, never cut
  // short.
  const struct {
    fs::path path;
    std::size_t limit;
    const char* bytes;    // null: refused
    const char* problem;  // for a refusal
  } cases[] = {
      {inside() / "four.json", 4, "1234", ""},
      {inside() / "four.json", 3, nullptr, "larger than the 3 bytes"},
      {inside() / "sub" / "file.json", 100, "{}", ""},
      {inside() / "fifo.json", 100, nullptr, "not a regular file"},  // would wait for a writer
      {"/dev/zero", 100, nullptr, "not a regular file"},             // would never end
      {inside() / "sub", 100, nullptr, "not a regular file"},
      {inside() / "missing.json", 100, nullptr, "cannot open the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    BoundedFile::Contents read = BoundedFile::Read(c.path.string(), c.limit);
    if (c.bytes) {
      ASSERT_TRUE(read.bytes) << read.problem;
      EXPECT_EQ(*read.bytes, c.bytes);
    } else {
      EXPECT_FALSE(read.bytes);
      EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
    }
  }
}

TEST_F(BoundedFileTest, AListingKeepsTheRegularFilesInsideAndNamesEveryOneLeftOut) {
  // Written out of alphabetical order, so the expected list also shows that the result is sorted.
  Write(inside() / "b.json", "{}");
  Write(inside() / "a.json", "{}");
  Write(inside() / "notes.md", "#");
  BoundedFile::Listing listing = BoundedFile::List(inside().string(), ".json");
  EXPECT_FALSE(listing.error);
  EXPECT_EQ(listing.files, (std::vector<std::string>{(inside() / "a.json").string(),
                                                     (inside() / "b.json").string(),
                                                     (inside() / "link-in.json").string()}));
  // notes.md has another extension and is not reported as skipped; sub/file.json is in neither
  // list, as subfolders are not searched.
  ASSERT_EQ(listing.skipped.size(), 3u);
  const char* left[] = {"fifo.json", "link-out.json", "zero.json"};
  for (std::size_t i = 0; i < 3; ++i) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the index also fixes the order of the entries.
    EXPECT_EQ(listing.skipped[i].rfind((inside() / left[i]).string() + ": ", 0), 0u)
        << listing.skipped[i];
    EXPECT_NE(listing.skipped[i].find("left out"), std::string::npos) << listing.skipped[i];
  }
  EXPECT_TRUE(BoundedFile::List((root_ / "none").string(), ".json").error);
}

}  // namespace
}  // namespace engine
