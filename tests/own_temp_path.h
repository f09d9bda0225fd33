#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace glacium::testing_support {

/// `name` in the temporary folder, made this test process's own by its process id, so two test
/// runs on one machine (a build's and a sanitizer build's) never remove each other's files.
inline std::filesystem::path OwnTempPath(std::string_view name) {
  return std::filesystem::path(::testing::TempDir()) /
         (std::string(name) + "-" + std::to_string(::getpid()));
}

}  // namespace glacium::testing_support
