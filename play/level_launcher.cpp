/*
 * Hands its level to the game manager on the first update and destroys its own object, whether or
 * not a manager was there.
 */
#include "play/level_launcher.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "play/game_manager.h"

namespace glacium {

void LevelLauncher::Update() {
  if (GameManager* manager = GameManager::Instance())
    manager->LoadScene(level);
  else
    engine::Log::Error("Level {0} not started: the scene holds no game manager", level.id);
  engine::Destroy(&gameObject());
}

}  // namespace glacium
