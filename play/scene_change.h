#pragma once

#include <functional>
#include <string>

namespace glacium {

/// The one way the game leaves a scene for another by name.
class SceneChange {
 public:
  SceneChange() = delete;
  /// Loads `scene` at the end of the frame, after `leaving` has run (the last thing the caller
  /// does in the scene it leaves: end the menu music, hand a level over). A scene missing from
  /// the build order is refused with the error line `who`: scene "`scene`" is not in the build
  /// order, and then `leaving` does not run. Returns whether the load was asked for.
  static bool Leave(const std::string& scene, const std::string& who,
                    const std::function<void()>& leaving = {});
};

}  // namespace glacium
