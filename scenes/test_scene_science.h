#pragma once

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace glacium {

class GlaciumSystem;

/// The level scene's science aids: the grounding-line marker and the names of the parts of the
/// picture.
class TestSceneScience {
 public:
  /// Name of the object that carries the `ScienceLabels`, which the pause menu's switch finds.
  static constexpr const char* LABELS_OBJECT = "Science Labels";

  /// Adds the marker, the name cards on a canvas under the interface, and their driver.
  static void Build(engine::Scene& scene, GlaciumSystem& system, engine::Camera& camera);
  /// Once the interface is built: keeps the name cards clear of its panels, value tabs and
  /// buttons, and hands them the pause menu's Labels switch.
  static void KeepClearOfInterface(engine::Scene& scene);
};

}  // namespace glacium
