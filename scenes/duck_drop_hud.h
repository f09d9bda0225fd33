#pragma once

namespace engine {
class Scene;
}

namespace glacium {

class DuckDropDirector;

/// The controls and labels of the Zaza Vira scene: score, best and time at the top, the pause
/// button, the large temperature slider at the bottom, and the start, pause and result panels
/// that the director's notifications show and hide.
class DuckDropHud {
 public:
  /// Wires everything to `director` before it wakes.
  static void Build(engine::Scene& scene, DuckDropDirector& director);
};

}  // namespace glacium
