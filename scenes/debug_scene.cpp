/*
 * Assembles a small scene in code whose test script depends on the other parts: it shares two
 * templates with the creature director and gets the bedrock curve of each level in the loaded
 * list. The director therefore has to be set up before the script.
 */
#include "scenes/debug_scene.h"

#include "creatures/creature_director.h"
#include "devtools/test_script.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "menus/level_list.h"
#include "play/game_manager.h"
#include "scenes/scene_content.h"
#include "scenes/templates.h"

namespace glacium {

namespace {

// Where the penguin's feet are in its picture, as the shop places its skins.
constexpr engine::Vector2 PENGUIN_PIVOT{0.5f, 0.02f};

}  // namespace

void DebugScene::Build(engine::Scene& scene) {
  scene.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
  scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  auto* creatures = scene.CreateGameObject("Creatures")->AddComponent<CreatureDirector>();
  // Has to come before the script's fields are filled below, as they are read from this director.
  Templates::AssignPickups(*creatures);

  auto* script = scene.CreateGameObject("Test Script")->AddComponent<TestScript>();
  script->penguinTemplate =
      Templates::Skin(TestScript::PENGUIN_KEY, "art/penguin_classic.svg", PENGUIN_PIVOT);
  script->collectableTemplate = creatures->collectableTemplate;
  script->fishTemplate = creatures->fishTemplate;
  LevelList::Result list = LevelList::Load(SceneContent::root());
  // Errors are logged without stopping the build; the levels in the list are still used.
  for (const std::string& error : list.errors) engine::Log::Error("{0}", error);
  for (const Level& level : list.levels) script->bedrockCurveList.push_back(level.bedrock);
}

}  // namespace glacium
