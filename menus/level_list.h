#pragma once

#include <string>
#include <vector>

#include "play/level.h"

namespace glacium {

/// Every authored level of a content folder, `levels/*.json` inside it, ordered by id.
class LevelList {
 public:
  /// The levels that could be read, and one line for each file that could not.
  struct Result {
    std::vector<Level> levels;
    std::vector<std::string> errors;
  };

  static Result Load(const std::string& contentFolder);
};

}  // namespace glacium
