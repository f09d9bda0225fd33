/*
 * Holds one C stream from `Open` to the destructor and writes timed lines to it. The constructor
 * is private and `Open` returns null before reaching it on failure, so `file_` is valid in every
 * instance.
 */
#include "scenes/describe_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace glacium {

std::unique_ptr<DescribeFile> DescribeFile::Open(const std::string& path, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    if (error) *error = path + ": cannot open the file for writing (" + std::strerror(errno) + ")";
    return nullptr;
  }
  // `std::make_unique` cannot call the private constructor, hence the plain `new`.
  return std::unique_ptr<DescribeFile>(new DescribeFile(file, path));
}

DescribeFile::~DescribeFile() {
  std::fclose(file_);
}

void DescribeFile::Write(float time, std::string_view kind, const std::string& text) {
  // One line stays one line, whatever a translation holds.
  std::string words = text;
  std::replace(words.begin(), words.end(), '\n', ' ');
  std::string line = fmt::format("{0:.2f} {1}: {2}\n", time, kind, words);
  // A full disk may show only when the buffer is flushed, so both results count.
  bool written = std::fputs(line.c_str(), file_) >= 0 && std::fflush(file_) == 0;
  if (!written && !failed_)
    engine::Log::Error("--describe {0}: cannot write to the file; the game plays on", path_);
  // Stays true after the first failure: later lines are still tried but log nothing more.
  failed_ = failed_ || !written;
}

}  // namespace glacium
