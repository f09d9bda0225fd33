/*
 * Drives one level's button on the map. On start it finds its map among its ancestors, adds a
 * single click action and reads the stored progress through a refresh, which can be repeated later
 * without adding another action. The refresh sets the locked flag, and both the click and the
 * per-frame tint go by that flag.
 */
#include "menus/level_button.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "menus/map_menu.h"
#include "progress/prefs_manager.h"

namespace glacium {

namespace {

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
  // Looks at direct children only; deeper ones are reached by calling this once per path step.
  for (engine::Transform* child : parent.transform().children())
    if (child->gameObject().name() == name) return &child->gameObject();
  return nullptr;
}

}  // namespace

MapMenu* LevelButton::FindMap() const {
  for (engine::Transform* at = &transform(); at; at = at->parent())
    if (auto* map = at->gameObject().GetComponent<MapMenu>()) return map;
  return nullptr;
}

void LevelButton::ShowLock(bool shown) {
  if (engine::GameObject* lock = Child(gameObject(), LOCK_NAME)) lock->SetActive(shown);
}

void LevelButton::SetLevelButtonLocked() {
  locked_ = true;
  // Still pressable by a finger, which then learns what opens it; Tab passes it by.
  if (button) button->SetTabStop(false);
  Tint(true);
  ShowLock(true);
}

void LevelButton::Tint(bool locked) {
  if (auto* image = GetComponent<engine::Image>())
    image->SetColor(!locked                               ? engine::Color::White()
                    : engine::Application::highContrast() ? LOCKED_TINT_HIGH_CONTRAST
                                                          : LOCKED_TINT);
}

void LevelButton::LateUpdate() {
  // Tinting again in every frame lets a locked button pick up a high-contrast switch made while
  // the map is open; an open one is white in both looks.
  if (locked_) Tint(true);
}

void LevelButton::SetStarsOnLevel() {
  if (levelID == 0) return;
  engine::GameObject* stars = &gameObject();
  for (const char* name : STARS_PATH)
    if (stars) stars = Child(*stars, name);
  if (!stars) {
    engine::Log::Error("LEVEL BUTTON: \"{0}\" has no child Pressed/Stars", gameObject().name());
    return;
  }
  // The clamp keeps the index within the three star names whatever number is stored; 2 enables
  // "Star1On" and "Star2On".
  int earned = std::clamp(PrefsManager::GetStarsForLevel(levelID), 0, 3);
  for (int i = 0; i < earned; ++i)
    if (engine::GameObject* star = Child(*stars, STAR_NAMES[i])) star->SetActive(true);
}

void LevelButton::Start() {
  button = GetComponent<engine::Button>();
  MapMenu* map = FindMap();
  if (!map) {
    engine::Log::Error("LEVEL BUTTON: \"{0}\" is not under a map", gameObject().name());
    return;
  }
  engine::Ref<MapMenu> mapRef = map;
  engine::Ref<LevelButton> self = this;
  int id = levelID;
  // A locked level still takes the press: a child who taps it learns what opens it.
  if (button) {
    // The lock is read at press time, so a later refresh changes what a click does. The id is
    // copied now, so it must be set before the start.
    button->AddListener([mapRef, self, id] {
      if (!mapRef || !self) return;
      if (self->IsLocked())
        mapRef->OnShowLockedLevel(id);
      else
        mapRef->OnShowLevelInfo(id);
    });
  }
  Refresh();
}

void LevelButton::Refresh() {
  MapMenu* map = FindMap();
  if (!map) return;
  if (button) button->SetInteractable(true);
  // The badge is set before the lock is tested, so a locked level shows it too if its goal was
  // met.
  if (engine::GameObject* badge = Child(gameObject(), GOAL_BADGE_NAME))
    badge->SetActive(PrefsManager::GoalMetInLevel(levelID));
  if (!map->LevelIsUnlocked(levelID)) {
    SetLevelButtonLocked();
    return;
  }
  // The flag must be cleared, or the next late update would grey the button again.
  locked_ = false;
  if (button) button->SetTabStop(true);
  Tint(false);
  SetStarsOnLevel();
  ShowLock(false);
}

}  // namespace glacium
