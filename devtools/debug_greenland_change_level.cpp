#include "devtools/debug_greenland_change_level.h"

#include <string>

#include "devtools/greenlands_demo.h"
#include "locale/locale.h"
#include "play/game_manager.h"

namespace glacium {

void DebugGreenlandChangeLevel::LoadNextLevel() {
  if (GreenlandsDemo* cycler = GreenlandsDemo::instance()) cycler->LoadNextLevel();
}

void DebugGreenlandChangeLevel::LoadPreviousLevel() {
  if (GreenlandsDemo* cycler = GreenlandsDemo::instance()) cycler->LoadPreviousLevel();
}

void DebugGreenlandChangeLevel::Update() {
  if (!levelIndexText) return;
  // The game manager outlives the level it played, so on the menu it still knows the last one,
  // whichever way (map, lessons page, cycler) started it.
  GameManager* manager = GameManager::Instance();
  const std::optional<Level>* last = manager ? &manager->LastLevel() : nullptr;
  levelIndexText->SetText(last && *last ? Locale::Format("teachers.currentLevel", (*last)->id,
                                                         Locale::Text((*last)->name))
                                        : Locale::Text("teachers.noLevel"));
}

}  // namespace glacium
