#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "locale/locale.h"

namespace glacium {

/// Language files of a test's own, written to a folder named by the test and the process and
/// made the one `Locale` reads; the folder goes with the object.
class ScratchLocale {
 public:
  /// `files` maps a language code to the text of its file, for example {"en",
  /// R"({"a":{"b":"B"}})"}.
  explicit ScratchLocale(const std::map<std::string, std::string>& files)
      : folder_(std::filesystem::path(::testing::TempDir()) /
                (std::string("locale-") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                 std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const auto& [code, text] : files) std::ofstream(folder_ / (code + ".json")) << text;
    Locale::SetFolder(folder_);
  }
  ~ScratchLocale() {
    Locale::Reset();
    std::filesystem::remove_all(folder_);
  }
  ScratchLocale(const ScratchLocale&) = delete;
  ScratchLocale& operator=(const ScratchLocale&) = delete;

  /// The folder holding the files.
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace glacium
