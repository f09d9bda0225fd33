#pragma once

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace glacium {

class GlaciumSystem;

/// The level scene's classroom instruments: the button that opens them, the panel of graphs,
/// probe and "Save data", and the probe's needle in the picture.
class TestSceneInstruments {
 public:
  /// Adds the instruments for `system`'s sheet.
  static void Build(engine::Scene& scene, GlaciumSystem& system, engine::Camera& camera);
};

}  // namespace glacium
