#pragma once

#include "engine/core/color.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

class GlaciumSystem;

/// The player's side of the ice-sheet scene: the rate sliders (with the touch controls, the
/// screen quarters, which move the sliders, shown as rate bars), the snowfall and water feedback,
/// and the tutorial sequencer with its message, skip and click controls and pointing hands.
class TestSceneControls {
 public:
  /// The sea's tint once the ocean is warm: a lighter teal than the cold sea of the layout.
  static constexpr engine::Color WARM_WATER{0.2f, 0.66f, 0.6f, 1};
  /// Steer by the screen's quarters instead of dragging the sliders; the sliders stay, as bars
  /// the gestures move. Set once from the command line.
  static inline bool useScreenSpaceInput = false;

  /// Adds the controls around `driver`; `sea` is the object whose sprite the water tint colours.
  static void Build(engine::Scene& scene, GlaciumSystem& driver, engine::Camera& camera,
                    engine::GameObject* sea);
};

}  // namespace glacium
