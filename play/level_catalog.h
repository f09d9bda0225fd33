#pragma once

#include <optional>
#include <string>

#include "play/level.h"

namespace glacium {

/// The authored levels of a content folder, `levels/*.json` inside it.
class LevelCatalog {
 public:
  /// A level, or the one-line message naming the file, the field and the problem.
  struct Result {
    std::optional<Level> level;
    std::string error;
  };

  /// The level whose `id` is `id`. Every level file is read, in file-name order, so a broken
  /// one is reported even when another holds the id; of two files with the id the first wins.
  static Result Find(const std::string& contentFolder, int id);
};

}  // namespace glacium
