/*
 * Sets its object's active state from the game manager's classroom flag; without a manager it
 * shows.
 */
#include "menus/disable_in_classroom_mode.h"

#include "engine/core/game_object.h"
#include "play/game_manager.h"

namespace glacium {

void DisableInClassroomMode::Start() {
  GameManager* manager = GameManager::Instance();
  gameObject().SetActive(!(manager && manager->isClassroomMode));
}

}  // namespace glacium
