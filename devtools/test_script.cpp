/*
 * Fills the game manager's library first and only then switches the manager to play, so the
 * entries are registered before the in-game state begins.
 */
#include "devtools/test_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "play/game_manager.h"

namespace glacium {

void TestScript::Start() {
  gameManager = GameManager::Instance();
  if (!gameManager) {
    engine::Log::Error("TEST SCRIPT: \"{0}\" found no game manager", gameObject().name());
    return;
  }
  GlaciumResources& resources = gameManager->Resources();
  resources.AddTemplateToLibrary(penguinTemplate, PENGUIN_KEY, false);
  resources.AddTemplateToLibrary(collectableTemplate, COLLECTABLE_KEY, false);
  resources.AddTemplateToLibrary(fishTemplate, FISH_KEY, false);
  // Calling `front()` on an empty list is undefined, so that case is reported instead; the scene
  // still goes into play, without the curve.
  if (bedrockCurveList.empty())
    engine::Log::Error("TEST SCRIPT: \"{0}\" has no bedrock curve for \"{1}\"", gameObject().name(),
                       CURVE_KEY);
  else
    resources.AddCurveToLibrary(bedrockCurveList.front(), CURVE_KEY, false);
  gameManager->SetCurrentState(GameManager::GameState::INGAME);
}

}  // namespace glacium
