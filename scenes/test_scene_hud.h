#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

/// The in-game interface of the level scene, laid out on the 1920x1080 reference screen with
/// large touch targets: countdown, score, the pause menu and the game-over panel, wired to
/// `GameUI` and `GameFeedbackUI`.
class TestSceneHud {
 public:
  /// The objects the game manager shows only in classroom levels of each region.
  struct TutorialInstances {
    engine::GameObject* antarctica = nullptr;
    engine::GameObject* greenland = nullptr;
  };

  static TutorialInstances Build(engine::Scene& scene);
};

}  // namespace glacium
