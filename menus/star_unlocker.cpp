/*
 * Writes `noOfStars` over the stored star total at scene start.
 */
#include "menus/star_unlocker.h"

#include "progress/prefs_manager.h"

namespace glacium {

void StarUnlocker::Start() {
  PrefsManager::SetStars(noOfStars);
}

}  // namespace glacium
