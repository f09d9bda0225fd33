/*
 * Passes button calls to whichever cycler is live at that moment and rewrites the label each
 * frame, so no cycler pointer is kept between calls.
 */
#include "devtools/debug_greenland_change_level.h"

#include <string>

#include "devtools/greenlands_demo.h"
#include "locale/locale.h"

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
  // The index is shown as stored: 0 for the first level, -1 while not cycling.
  levelIndexText->SetText(cycler ? Locale::Format("teachers.currentLevel", cycler->levelIndex)
                                 : Locale::Text("teachers.noLevel"));
}

}  // namespace glacium
