#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

/// The user's data folder of the game, where settings and analytics live by default.
class DataFolder {
 public:
  /// `$XDG_DATA_HOME/glacium` when that is an absolute path, else `$HOME/.local/share/glacium`,
  /// else `glacium` under the working folder.
  static std::filesystem::path Path();
  /// Makes `folder` and any missing parents, each for the user only (0700). Returns the reason
  /// when a folder cannot be made; an existing folder is fine.
  static std::error_code Create(const std::filesystem::path& folder);
  /// Makes what was just written lasting: in a browser, starts copying the file system to the
  /// page's IndexedDB; elsewhere files last as written, and nothing happens.
  static void Persist();
};

}  // namespace engine
