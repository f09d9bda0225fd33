#pragma once

#include <optional>
#include <string>

#include "scenes/duck_drop_layout.h"

namespace glacium {

/// Reads the Zaza Vira scene's content file.
class DuckDropLayoutFile {
 public:
  struct Result {
    std::optional<DuckDropLayout> layout;
    /// One line naming the file, the field and the problem; empty when read.
    std::string error;
  };
  static Result Read(const std::string& path);
};

}  // namespace glacium
