#pragma once

#include <filesystem>
#include <string>

namespace glacium {

/// Progress carried between computers as a file: an export is the whole settings store, in the
/// settings file's own format with its version; an import checks a file strictly and then
/// replaces the stored progress with it. Replacing, not merging: a save is one consistent whole
/// (the star total is the sum of the level bests, the points are what the shop left), and a
/// merge of two could be neither. What was stored before is kept beside the settings file.
class ProgressFile {
 public:
  /// Exports are named `glacium-progress-<UTC date and time>.json`, so by name the newest sorts
  /// last.
  static constexpr const char* EXPORT_PREFIX = "glacium-progress-";
  /// Where an import keeps what it replaced: `settings-before-import.json` beside the settings.
  static constexpr const char* BEFORE_IMPORT = "settings-before-import.json";

  struct Result {
    /// The file written or read.
    std::filesystem::path file;
    /// Empty when it worked, else why not (for a refused import: the field and its problem).
    std::string problem;
  };

  /// Writes the stored progress to a new file in `folder` (made, for the user only, when
  /// missing); an existing file is never written over.
  static Result Export(const std::filesystem::path& folder);
  /// Reads `file` strictly and, when every field holds what the game could have stored,
  /// replaces the stored progress with it and saves. A refused file changes nothing.
  static Result Import(const std::filesystem::path& file);
  /// The export of `folder` that sorts last by name; empty when it holds none.
  static std::filesystem::path NewestExport(const std::filesystem::path& folder);
};

}  // namespace glacium
