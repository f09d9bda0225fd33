/*
 * Base for tests that need real language files: it writes a small English and a small German one,
 * points Locale at them and collects log lines for the tests to count. The German file has no
 * menu.quit, which gives tests a gap to fall through.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "locale/locale.h"

namespace glacium {

/// A folder of language files of the test's own, made the Locale's folder, and the lines the
/// test logs by level.
class LocaleFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // Test name, process id and a random number keep test processes running side by side out of
    // each other's folders.
    folder_ = std::filesystem::path(testing::TempDir()) /
              fmt::format("locale-{0}-{1}-{2}", info->name(), ::getpid(), std::rand());
    std::filesystem::create_directories(folder_);
    Write("en.json", R"({"language":{"name":"English"},"menu":{"play":"Play","quit":"Quit"},)"
                     R"("result":{"best":"Best: {0}"}})");
    Write("de.json", R"({"language":{"name":"Deutsch"},"menu":{"play":"Spielen"},)"
                     R"("result":{"best":"Bestes: {0}"}})");
    Locale::SetFolder(folder_);
    // The listener captures this, so TearDown has to take it off before the fixture is destroyed.
    // Levels other than ERROR all land in infos_.
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      (level == engine::Log::Level::ERROR ? errors_ : infos_).push_back(line);
    });
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    engine::Log::SetListener({});
    engine::Log::SetQuiet(false);
    // With an error code passed, a failed removal does not throw out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  std::filesystem::path folder_;
  std::vector<std::string> errors_;
  std::vector<std::string> infos_;
};

}  // namespace glacium
