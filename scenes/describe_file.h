#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace glacium {

/// The file `glacium --describe` writes: every summary and alert the game would speak, one a
/// line, `TIME KIND: TEXT` with the game time in seconds ("12.50 alert: An iceberg broke off
/// the shelf."). Each line is flushed as it is written, so a run cut short keeps what was said.
class DescribeFile {
 public:
  /// The file at `path`, emptied; null, with why in `error`, when it cannot be written.
  static std::unique_ptr<DescribeFile> Open(const std::string& path, std::string* error);
  ~DescribeFile();
  DescribeFile(const DescribeFile&) = delete;
  DescribeFile& operator=(const DescribeFile&) = delete;

  /// Appends one line; a failed write is logged once and the game plays on.
  void Write(float time, std::string_view kind, const std::string& text);
  const std::string& path() const { return path_; }

 private:
  DescribeFile(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}

  std::FILE* file_;
  std::string path_;
  bool failed_ = false;
};

}  // namespace glacium
