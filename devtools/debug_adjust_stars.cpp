/*
 * Changes the stored star total by one per key press, then brings the map in line with it. Update
 * reads the keys and calls UpdateAllUI only after a change, which refreshes the buttons first and
 * the map last.
 */
#include "devtools/debug_adjust_stars.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "menus/level_button.h"
#include "menus/map_menu.h"
#include "progress/prefs_manager.h"

namespace glacium {

void DebugAdjustStars::UpdateAllUI() {
  const auto& objects = gameObject().scene().objects();
  // A copy of the list: a start-up that made an object would move the scene's own.
  std::vector<engine::GameObject*> walk;
  for (const auto& object : objects) walk.push_back(object.get());
  for (engine::GameObject* object : walk)
    for (LevelButton* button : object->GetComponents<LevelButton>()) button->Refresh();
  for (engine::GameObject* object : walk)
    if (MapMenu* map = object->GetComponent<MapMenu>()) {
      map->Start();
      return;
    }
}

void DebugAdjustStars::Update() {
  if (engine::Input::GetKeyDown(MORE_KEY)) {
    PrefsManager::AddStars(1);
    engine::Log::Info("DEBUG: Added a Star. New Total = {0}", PrefsManager::Stars());
  } else if (engine::Input::GetKeyDown(LESS_KEY) && PrefsManager::Stars() >= 1) {
    PrefsManager::AddStars(-1);
    engine::Log::Info("DEBUG: Removed a Star. New Total = {0}", PrefsManager::Stars());
  } else {
    // Frames without a change stop here and skip the walk over the whole scene; so does Down at a
    // total of 0.
    return;
  }
  UpdateAllUI();
}

}  // namespace glacium
