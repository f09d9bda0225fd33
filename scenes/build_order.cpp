#include "scenes/build_order.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "play/game_manager.h"

namespace glacium {

void RegisterScenes(engine::Engine& engine) {
  // The title card stands alone until the menus arrive. Its game manager lets a run begin at a
  // level (`--level`), and carries the settings into the menus.
  engine.RegisterScene("Intro", [](engine::Scene& scene) {
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  });
}

}  // namespace glacium
