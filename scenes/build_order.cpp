#include "scenes/build_order.h"

#include "engine/core/engine.h"
#include "scenes/intro_scene.h"
#include "scenes/test_scene.h"

namespace glacium {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene("Intro", BuildIntroScene);
  engine.RegisterScene(TestScene::NAME, TestScene::Build);
}

}  // namespace glacium
