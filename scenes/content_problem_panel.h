#pragma once

#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

/// What a scene shows instead of a half-built screen when one of its authored files was refused:
/// a short message a child can read, and one button to a scene that works.
class ContentProblemPanel {
 public:
  /// Above every other canvas of the scene, so nothing beneath takes a press.
  static constexpr int CANVAS_ORDER = 1000;

  /// Adds the panel on a canvas of its own, its words in the current language; its button, named
  /// "ContentProblemBack", loads `backScene`. Returns the canvas object.
  static engine::GameObject* Show(engine::Scene& scene, const std::string& backScene,
                                  const std::string& backLabel);
};

}  // namespace glacium
