#pragma once

namespace engine {
class Scene;
}

namespace glacium {

/// A bare scene for trying things out: a camera, a game manager and the test script that fills
/// the template library and puts the manager in play.
class DebugScene {
 public:
  static constexpr const char* NAME = "DebugScene";

  static void Build(engine::Scene& scene);
};

}  // namespace glacium
