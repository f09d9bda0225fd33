#pragma once

#include <optional>
#include <string>

#include "scenes/test_scene_layout.h"

namespace glacium {

/// Reads `content/scenes/test-scene.json`; a field left out keeps the value of a new layout.
class TestSceneLayoutFile {
 public:
  /// A layout, or the one-line message naming the file, the field and the problem.
  struct Result {
    std::optional<TestSceneLayout> layout;
    std::string error;
  };

  static Result Read(const std::string& path);
};

}  // namespace glacium
