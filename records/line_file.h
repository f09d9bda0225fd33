#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace glacium {

/// A file of whole lines that a killed game, a pulled stick or a full disk never leaves holding
/// half a line that counts: a line is written in one piece and flushed to the disk before it is
/// reported written, and a torn last line (no newline after it) is never read as a line.
class LineFile {
 public:
  /// The most a line file may hold when read; a day of one class's records is far below it.
  static constexpr std::size_t MAX_BYTES = std::size_t(32) << 20;

  struct Contents {
    /// The whole lines, without their newlines; empty ones left out.
    std::vector<std::string> lines;
    /// Bytes after the last newline: a write that did not finish.
    bool tornTail = false;
    /// Why the file could not be read; a missing file is read as empty.
    std::string problem;
  };
  static Contents Read(const std::filesystem::path& file);

  /// Appends `text` (whole lines, each ending in a newline) and flushes it to the disk. A torn
  /// tail left by an earlier write is cut first, so the new lines never join it. Returns why it
  /// failed, empty when every byte is on the disk and reads back as written; on a failure the
  /// file is cut back to what it held, as far as the disk still lets it.
  static std::string Append(const std::filesystem::path& file, const std::string& text);

  /// Replaces the whole file by `text` at once: a temporary file beside it, flushed, renamed over
  /// it. Returns why it failed, empty on success.
  static std::string Replace(const std::filesystem::path& file, const std::string& text);
};

}  // namespace glacium
