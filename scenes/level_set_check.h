#pragma once

#include <string>
#include <vector>

namespace glacium {

/// What the files of a content folder say of its levels, checked across files: the level files
/// are there, each id belongs to one of them, each level's thresholds rise from bronze to gold
/// and its background is one the level scene's layout holds, and every level the map and the
/// menus name has a file.
class LevelSetCheck {
 public:
  /// One line per problem, `file: json-path: message`, in a fixed order; empty when all agree.
  /// A file that does not read is left to its own loader. Sets the scene content root to
  /// `contentFolder`.
  static std::vector<std::string> Problems(const std::string& contentFolder);
};

}  // namespace glacium
