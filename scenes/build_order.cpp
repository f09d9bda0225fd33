#include "scenes/build_order.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "play/game_manager.h"
#include "scenes/intro_scene.h"
#include "scenes/shop_managers.h"
#include "scenes/shop_scene.h"
#include "scenes/test_scene.h"

namespace glacium {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene("Intro", [](engine::Scene& scene) {
    BuildIntroScene(scene);
    // Lets a run begin at a level (`--level`) and carries the settings into the menus.
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    ShopManagers::EnsureCreated(scene);
  });
  engine.RegisterScene(TestScene::NAME, TestScene::Build);
  engine.RegisterScene(ShopScene::PENGUIN_SHOP, ShopScene::BuildPenguinShop);
  engine.RegisterScene(ShopScene::SEAL_SHOP, ShopScene::BuildSealShop);
}

}  // namespace glacium
