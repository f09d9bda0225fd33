#include "scenes/build_order.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "play/game_manager.h"
#include "scenes/debug_scene.h"
#include "scenes/duck_drop_scene.h"
#include "scenes/intro_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/map_scene.h"
#include "scenes/quiz_scene.h"
#include "scenes/shop_managers.h"
#include "scenes/shop_scene.h"
#include "scenes/test_scene.h"

namespace glacium {

// The order the game moves through: the intro, the menu, the map, then the level scenes.
void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(FIRST_SCENE, [](engine::Scene& scene) {
    BuildIntroScene(scene);
    // Lets a run begin at a level (`--level`) and carries the settings into the menus.
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    ShopManagers::EnsureCreated(scene);
  });
  engine.RegisterScene(MainMenuScene::NAME, MainMenuScene::Build);
  engine.RegisterScene(MapScene::NAME, MapScene::Build);
  engine.RegisterScene(TestScene::NAME, TestScene::Build);
  engine.RegisterScene(QuizScene::NAME, QuizScene::Build);
  engine.RegisterScene(DuckDropScene::NAME, DuckDropScene::Build);
  engine.RegisterScene(ShopScene::PENGUIN_SHOP, ShopScene::BuildPenguinShop);
  engine.RegisterScene(ShopScene::SEAL_SHOP, ShopScene::BuildSealShop);
  engine.RegisterScene(DebugScene::NAME, DebugScene::Build);
}

}  // namespace glacium
