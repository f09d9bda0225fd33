#include "scenes/build_order.h"

#include "engine/core/engine.h"
#include "scenes/test_scene.h"

namespace glacium {

void RegisterScenes(engine::Engine& engine) {
  // The title card stands alone until the menus arrive.
  engine.RegisterScene("Intro", [](engine::Scene&) {});
  engine.RegisterScene(TestScene::NAME, TestScene::Build);
}

}  // namespace glacium
