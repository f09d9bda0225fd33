#pragma once

#include <string>
#include <vector>

namespace glacium {

/// Reads every content file of a folder, its language files included, and every animator
/// controller of the asset folder, the way the game reads them, and lists what is wrong: also
/// what the files say wrongly of each other (`LevelSetCheck`) and text keys that the folder's
/// English file lacks. What `glacium --check-content` prints.
class ContentCheck {
 public:
  /// One line per refused file, `file: json-path: message`, in a fixed order; empty when every
  /// file reads. Sets the scene content root to `contentFolder`.
  static std::vector<std::string> Run(const std::string& contentFolder,
                                      const std::string& assetFolder);
};

}  // namespace glacium
