#pragma once

#include <optional>
#include <string>

#include "play/level.h"

namespace glacium {

/// Level files, `content/levels/<id>-<slug>.json`: the `Level` fields by name, curves as
/// `{"keys":[...]}`, vectors as arrays, `snapshot` a path relative to the content folder (the
/// folder holding `levels/`) or null. A field left out keeps the value of a new `Level`. `name`,
/// `description` and the tutorial steps' `message` and `touchMessage` are text keys, their words
/// in `locale/<language>.json`.
class LevelFile {
 public:
  /// A level, or the one-line message naming the file, the field and the problem.
  struct Result {
    std::optional<Level> level;
    std::string error;
  };

  static Result Read(const std::string& path);
};

}  // namespace glacium
