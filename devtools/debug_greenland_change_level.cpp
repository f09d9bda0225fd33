#include "devtools/debug_greenland_change_level.h"

#include <string>

#include "devtools/greenlands_demo.h"

namespace glacium {

void DebugGreenlandChangeLevel::LoadNextLevel() {
  if (GreenlandsDemo* cycler = GreenlandsDemo::instance()) cycler->LoadNextLevel();
}

void DebugGreenlandChangeLevel::LoadPreviousLevel() {
  if (GreenlandsDemo* cycler = GreenlandsDemo::instance()) cycler->LoadPreviousLevel();
}

void DebugGreenlandChangeLevel::Update() {
  if (!levelIndexText) return;
  GreenlandsDemo* cycler = GreenlandsDemo::instance();
  levelIndexText->SetText("Current Level: " +
                          (cycler ? std::to_string(cycler->levelIndex) : std::string()));
}

}  // namespace glacium
