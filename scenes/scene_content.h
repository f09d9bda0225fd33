#pragma once

#include <string>

namespace glacium {

/// The folder the scene files read their authored data from: `content/` in the game's share
/// folder unless `SetRoot` names another (the `--content` option).
class SceneContent {
 public:
  static const std::string& root();
  static void SetRoot(std::string folder);
  /// `relative` (for example "scenes/test-scene.json") inside the folder.
  static std::string Path(const std::string& relative);
};

}  // namespace glacium
