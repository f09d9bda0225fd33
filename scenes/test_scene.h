#pragma once

namespace engine {
class Scene;
}

namespace glacium {

/// The ice-sheet level scene: camera, sky, parallax scenery, sea, bedrock and the simulation
/// driver, laid out from `content/scenes/test-scene.json`. It holds no level: the game manager
/// starts one in it.
class TestScene {
 public:
  static constexpr const char* NAME = "TestScene";
  static constexpr const char* LAYOUT_FILE = "scenes/test-scene.json";

  static void Build(engine::Scene& scene);
};

}  // namespace glacium
