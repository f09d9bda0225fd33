/*
 * Copies the stored teacher mode onto another object's active flag, at Awake and each Update,
 * writing only on a difference.
 */
#include "devtools/teacher_mode_view.h"

#include "engine/core/game_object.h"
#include "progress/prefs_manager.h"

namespace glacium {

void TeacherModeView::Awake() {
  Follow();
}

void TeacherModeView::Update() {
  Follow();
}

void TeacherModeView::Follow() {
  bool shown = PrefsManager::TeacherMode();
  if (target && target->activeSelf() != shown) target->SetActive(shown);
}

}  // namespace glacium
