/*
 * Checks how the data folder is found from the program's folder: first in the share folder next to
 * bin, then in one inside bin. The first tests build small trees in a temporary folder, and the
 * last looks for the real staged data.
 */
#include "engine/platform/share_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ShareFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(testing::TempDir()) / ("share-folder-" + std::to_string(::getpid()));
    // The name holds only the process id, so a folder left by an earlier run with the same id is
    // cleared first.
    fs::remove_all(root_);
    fs::create_directories(root_ / "prefix/bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(ShareFolderTest, FindsTheInstalledPlaceFirstThenTheOneBesideTheProgram) {
  fs::path bin = root_ / "prefix/bin";
  // Neither exists: the installed place, so errors name where the data was expected.
  EXPECT_EQ(ShareFolder::Find(bin), root_ / "prefix/share/glacium");

  fs::create_directories(bin / "share/glacium");  // as the build tree stages it
  EXPECT_EQ(ShareFolder::Find(bin), bin / "share/glacium");

  // Both places exist from here on, so this checks the order of preference.
  fs::create_directories(root_ / "prefix/share/glacium");  // as installed
  EXPECT_EQ(ShareFolder::Find(bin), root_ / "prefix/share/glacium");
}

TEST_F(ShareFolderTest, AFileInTheWayIsNotAFolder) {
  fs::path bin = root_ / "prefix/bin";
  fs::create_directories(root_ / "prefix/share");
  std::ofstream(root_ / "prefix/share/glacium") << "not a folder";
  fs::create_directories(bin / "share/glacium");
  EXPECT_EQ(ShareFolder::Find(bin), bin / "share/glacium");
}

TEST(ShareFolder, TheRunningTestsFindTheStagedDataOfTheirBuildTree) {
  EXPECT_TRUE(fs::is_regular_file(ShareFolder::Path() / "assets/fonts/DejaVuSans.ttf"))
      << ShareFolder::Path();
  EXPECT_TRUE(fs::is_directory(ShareFolder::Path() / "content/levels")) << ShareFolder::Path();
}

}  // namespace
}  // namespace engine
