/*
 * Decides which levels on the map are open, fills the information panel for a chosen level and
 * hands that level to the game manager when Go is pressed. The choice lives in `selectedLevel`,
 * and each path that changes it ends in `ShowGo`, so the Go button appears and goes with it.
 * `Start` picks the region and the default button from the last level played or from the open
 * lesson. A change of region drops the choice first.
 */
#include "menus/map_menu.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/art_library.h"
#include "locale/locale.h"
#include "menus/level_button.h"
#include "menus/level_preview.h"
#include "menus/main_menu.h"
#include "play/active_lesson.h"
#include "play/game_manager.h"
#include "play/scene_change.h"
#include "progress/prefs_manager.h"

namespace glacium {

namespace {

// The panel picture is drawn at this size; the image widget fits it to its rectangle.
constexpr engine::Vector2 PICTURE_SIZE{16.0f, 9.0f};
constexpr float PICTURE_PIXELS_PER_UNIT = 40.0f;

// An unassigned reference is skipped, so callers pass optional scene objects without checking
// them.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// The level's description, then its science goal and whether it was met before.
std::string DescriptionWithGoal(const Level& level) {
  std::string text = Locale::Text(level.description);
  if (!level.goal) return text;
  const std::string& sentence = Locale::Text(level.goal->text);
  return text + "\n" +
         Locale::Format(PrefsManager::GoalMetInLevel(level.id) ? "map.goalMet" : "map.goal",
                        sentence);
}

}  // namespace

// The pointer leads into `levelList` itself, so it holds only until that list changes.
const Level* MapMenu::GetLevelWithID(int ID) const {
  for (const Level& level : levelList)
    if (level.id == ID) return &level;
  return nullptr;
}

bool MapMenu::LevelIsUnlocked(int levelID) const {
  const Level* level = GetLevelWithID(levelID);
  if (!level) {
    engine::Log::Error("MAP MENU: no level has the id {0}; its button stays locked", levelID);
    return false;
  }
  // An open lesson opens exactly its own levels, for teachers too.
  if (ActiveLesson::Current()) return ActiveLesson::Offers(levelID);
  // Reaching the requirement exactly is enough: 12 stars open a level that asks for 12, but not
  // one that asks for 13.
  if (PrefsManager::Stars() >= level->starsRequired || PrefsManager::AllLevelsOpen()) return true;
  // A scene may hold no manager; the stored setting then answers, and it is the same one the
  // manager reads.
  GameManager* manager = GameManager::Instance();
  return manager ? manager->TeacherMode() : PrefsManager::TeacherMode();
}

void MapMenu::OnShowLevelInfo(int levelID) {
  const Level* level = GetLevelWithID(levelID);
  if (!level) {
    selectedLevel.reset();
    ShowGo();
    return;
  }
  // A copy, so Go does not depend on the entry staying in `levelList`.
  selectedLevel = *level;
  MarkDefaultLevel(levelID);
  // The level's own image is loaded only when `LevelPreview` gives no picture. With neither, the
  // panel gets a null sprite.
  std::shared_ptr<engine::Sprite> picture = LevelPreview::For(*level);
  if (!picture && !level->image.empty())
    picture = engine::ArtLibrary::LoadSprite(level->image, PICTURE_SIZE, PICTURE_PIXELS_PER_UNIT);
  ShowPanel(Locale::Text(level->name), DescriptionWithGoal(*level), picture);
}

void MapMenu::OnShowLockedLevel(int levelID) {
  const Level* level = GetLevelWithID(levelID);
  selectedLevel.reset();
  // During a lesson more stars would not open the level, so the panel names the lesson as the
  // reason instead of a star count.
  if (level && ActiveLesson::Current()) {
    ShowPanel(Locale::Text(level->name), Locale::Text("lesson.notInLesson"),
              engine::ArtLibrary::LoadSprite("art/icon_lock.svg", {4.0f, 4.0f}, 60.0f));
  } else if (level) {
    // Wide, for a stored total far below zero.
    const std::int64_t missing = std::int64_t(level->starsRequired) - PrefsManager::Stars();
    // With 9 stars stored and 12 required, the text receives 12, 9 and 3.
    ShowPanel(Locale::Text(level->name),
              Locale::Format("map.locked", level->starsRequired, PrefsManager::Stars(), missing),
              engine::ArtLibrary::LoadSprite("art/icon_lock.svg", {4.0f, 4.0f}, 60.0f));
  }
  // An unknown id fills no panel, so `ShowPanel` has not run and the Go button must be brought in
  // line here.
  ShowGo();
}

// Handles both regions, the hidden one too, so each has at most one default button among its
// levels.
void MapMenu::MarkDefaultLevel(int levelID) {
  for (const engine::Ref<engine::GameObject>& region : {antarcticButtons, greenlandButtons}) {
    if (!region) continue;
    std::vector<engine::Button*> open;
    engine::Button* chosen = nullptr;
    for (engine::Transform* child : region->transform().children()) {
      auto* level = child->gameObject().GetComponent<LevelButton>();
      auto* button = child->gameObject().GetComponent<engine::Button>();
      if (!level || !button) continue;
      // Cleared before the lock is checked, so a button that has since become locked loses an
      // earlier mark as well.
      button->SetDefaultAction(false);
      if (!LevelIsUnlocked(level->levelID)) continue;
      open.push_back(button);
      if (level->levelID == levelID) chosen = button;
    }
    // Falls back to the first open button in child order. A region with nothing open ends without
    // a default.
    if (!chosen && !open.empty()) chosen = open.front();
    if (chosen) chosen->SetDefaultAction(true);
  }
}

void MapMenu::ShowNoSelection() {
  selectedLevel.reset();
  ShowPanel(Locale::Text("map.pickLevel"), Locale::Text("map.pickLevelHint"),
            engine::ArtLibrary::LoadSprite("art/icon_map.svg", {4.0f, 4.0f}, 60.0f));
}

void MapMenu::ShowPanel(const std::string& title, const std::string& description,
                        std::shared_ptr<engine::Sprite> picture) {
  if (levelTitle) levelTitle->SetText(title);
  // Only one of the two receives the text: the paged view when it is assigned, else the plain
  // label.
  if (descriptionPages)
    descriptionPages->SetText(description);
  else if (levelDescription)
    levelDescription->SetText(description);
  if (levelImage) levelImage->SetSprite(std::move(picture));
  ShowGo();
}

void MapMenu::ShowGo() {
  Show(goButton, selectedLevel.has_value());
}

void MapMenu::OnPressGo() {
  if (!selectedLevel) return;
  if (GameManager* manager = GameManager::Instance())
    manager->LoadScene(*selectedLevel);
  else
    engine::Log::Error("MAP MENU: level {0} not started: the scene holds no game manager",
                       selectedLevel->id);
}

void MapMenu::OnOpenScene(const std::string& sceneName) {
  SceneChange::Leave(sceneName, "MAP MENU", MainMenu::EndMenuMusic);
}

void MapMenu::ForceChangeToGreenlandView(bool setGreenland) {
  // Runs even when the region asked for is already showing, so a call always empties the
  // selection.
  ShowNoSelection();
  Show(greenlandCamView, setGreenland);
  Show(greenlandButtons, setGreenland);
  Show(antarcticaCamView, !setGreenland);
  Show(antarcticButtons, !setGreenland);
}

void MapMenu::Start() {
  if (StarText) StarText->SetText(std::to_string(PrefsManager::Stars()));
  GameManager* manager = GameManager::Instance();
  // -1 stands for "nothing played yet".
  const int last = manager && manager->LastLevel() ? manager->LastLevel()->id : -1;
  const Lesson* lesson = ActiveLesson::Current();
  Show(lessonBar, lesson != nullptr);
  if (lesson) {
    if (lessonTitle) lessonTitle->SetText(lesson->title);
    // The map opens where the lesson goes on: the level after the last one played, else its first.
    const int next = ActiveLesson::NextAfter(last).value_or(
        ActiveLesson::SettingsOf(last) ? last : lesson->levels.front().level);
    // For a lesson with levels 4, 7 and 2, `next` is 2 after level 7, stays 2 after level 2
    // because the lesson ends there, and is 4 after a level outside the lesson. If the map lacks
    // that level, the Antarctic side opens.
    const Level* level = GetLevelWithID(next);
    ForceChangeToGreenlandView(level ? level->greenlandMode : false);
    MarkDefaultLevel(next);
    return;
  }
  ForceChangeToGreenlandView(manager && manager->isOnGreenlandSystem);
  MarkDefaultLevel(last);
}

}  // namespace glacium
