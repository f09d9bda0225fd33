#pragma once

#include <string>

#include "engine/core/bounded_file.h"

namespace engine {

/// Where art, sounds, fonts and controllers are read from (the game's `assets/` folder).
class AssetFolder {
 public:
  /// The folder; `assets/` in the game's share folder until `SetRoot` is called.
  static const std::string& root();
  static void SetRoot(std::string folder);
  /// `relative` (for example "art/penguin.svg") inside the folder.
  static std::string Path(const std::string& relative);
  /// `relative` inside the folder, refused when it leads out of it or is no regular file.
  static BoundedFile::Resolved Resolve(const std::string& relative);
};

}  // namespace engine
