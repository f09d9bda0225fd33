#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

/// A file replaced whole: the text goes to `<file>.tmp`, is synced to the disk and renamed over
/// the file, so a reader, or the next run after a kill or a power loss, finds the old text or
/// the new one, never part of it.
class AtomicFile {
 public:
  /// Writes `text` as `file`, whose folder must exist. On failure the file is as it was, the
  /// temporary is removed, and the error of the step that failed is returned.
  static std::error_code Write(const std::filesystem::path& file, const std::string& text);
  /// Removes the regular files `<file>.tmp*` that a write cut off by a kill left behind; they
  /// never became the file, so they hold nothing the player has lost.
  static void RemoveStaleTemporaries(const std::filesystem::path& file);
};

}  // namespace engine
