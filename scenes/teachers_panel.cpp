#include "scenes/teachers_panel.h"

#include <vector>

#include "devtools/debug_greenland_change_level.h"
#include "devtools/greenlands_demo.h"
#include "devtools/teacher_mode_view.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "menus/button_hyperlink.h"
#include "menus/level_list.h"
#include "menus/main_menu.h"
#include "progress/prefs_manager.h"
#include "scenes/lessons_page.h"
#include "scenes/menu_column.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_content.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

/// The levels of the Greenland ice sheet itself, by id: quizzes and the mini-game play elsewhere.
std::vector<Level> GreenlandLevels(const std::vector<Level>& all) {
  std::vector<Level> levels;
  for (const Level& level : all)
    if (level.greenlandMode && !level.isQuiz && !level.isDuckDrop) levels.push_back(level);
  return levels;
}

constexpr int FONT = 44;

/// The switch that opens every level of the map for the class, kept with the progress: classroom
/// levels award no stars, so stars alone would never open some of them.
void AddOpenAllLevels(engine::Scene& scene, engine::GameObject* panel, MenuColumn& column) {
  engine::Toggle* open =
      MenuWidgets::Switch(scene, panel, "Open All Levels", Locale::Text("teachers.openAllLevels"),
                          FONT, column.Next(120.0f));
  open->SetIsOnWithoutNotify(PrefsManager::AllLevelsOpen());
  open->AddListener([](bool on) { PrefsManager::SetAllLevelsOpen(on); });
}

/// The cycler's block: its title, the previous and next buttons, and the level it is at.
void AddDemo(engine::Scene& scene, engine::GameObject* panel, MenuColumn& column) {
  engine::GameObject* demo = MenuWidgets::Node(scene, panel, "Greenland Demo", column.Next(350.0f));
  panel->AddComponent<TeacherModeView>()->target = demo;
  MenuWidgets::Label(scene, demo, "Demo Title", Locale::Text("teachers.demoTitle"), 40,
                     {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -50.0f}, {0.0f, 100.0f}});
  auto* changer = demo->AddComponent<DebugGreenlandChangeLevel>();
  engine::Ref<DebugGreenlandChangeLevel> ref = changer;
  // The music of the menus stops as for every other way into a level.
  MenuWidgets::PanelButton(scene, demo, "Demo Previous", Locale::Text("teachers.back"),
                           "art/icon_back.svg",
                           {{0.0f, 0.5f}, {0.5f, 0.5f}, {-9.0f, 0.0f}, {-18.0f, 120.0f}}, FONT)
      ->AddListener([ref] {
        MainMenu::EndMenuMusic();
        ref->LoadPreviousLevel();
      });
  MenuWidgets::PanelButton(scene, demo, "Demo Next", Locale::Text("teachers.next"),
                           "art/icon_play.svg",
                           {{0.5f, 0.5f}, {1.0f, 0.5f}, {9.0f, 0.0f}, {-18.0f, 120.0f}}, FONT)
      ->AddListener([ref] {
        MainMenu::EndMenuMusic();
        ref->LoadNextLevel();
      });
  changer->levelIndexText =
      MenuWidgets::Label(scene, demo, "Current Level", Locale::Text("teachers.noLevel"), 40,
                         {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 50.0f}, {0.0f, 100.0f}});
}

}  // namespace

TeachersPanel::Made TeachersPanel::Build(engine::Scene& scene, engine::GameObject* canvas,
                                         const std::string& teachersURL, const Place& buttonPlace) {
  const std::vector<Level> levels = LevelList::Load(SceneContent::root()).levels;
  auto* demo = scene.CreateGameObject("Greenlands Demo")->AddComponent<GreenlandsDemo>();
  demo->levelDetails = GreenlandLevels(levels);

  engine::Button* open =
      MenuWidgets::PanelButton(scene, canvas, "For Teachers", Locale::Text("teachers.open"),
                               "art/icon_teacher.svg", buttonPlace, FONT);
  // Right over the button it opens from, growing upwards as rows come; in a portrait window
  // across the middle of the screen.
  const float over = buttonPlace.position.y + buttonPlace.size.y + 18.0f;
  engine::GameObject* panel = MenuWidgets::Sheet(scene, canvas, "Teachers Panel", Place::Fill());
  MenuColumn* column =
      MenuColumn::On(*panel, 36.0f, Place::Pinned({1.0f, 0.0f}, {-24.0f, over}, {840.0f, 0.0f}),
                     Place::Pinned({0.5f, 0.0f}, {0.0f, 700.0f}, {1700.0f, 0.0f}));
  engine::GameObject* lessonsPage = LessonsPage::Build(scene, levels);
  engine::Ref<engine::GameObject> lessons = lessonsPage;
  engine::Button* openLessons =
      MenuWidgets::PanelButton(scene, panel, "Lessons", Locale::Text("teachers.lessons"),
                               "art/icon_teacher.svg", column->Next(124.0f), FONT);
  openLessons->AddListener([lessons] {
    if (lessons) lessons->SetActive(true);
  });
  openLessons->SetDefaultAction(true);
  MenuWidgets::PanelButton(scene, panel, "Teachers Page", Locale::Text("teachers.page"),
                           "art/icon_info.svg", column->Next(124.0f), FONT)
      ->gameObject()
      .AddComponent<ButtonHyperlink>()
      ->url = teachersURL;
  AddOpenAllLevels(scene, panel, *column);
  AddDemo(scene, panel, *column);
  panel->SetActive(false);
  engine::Ref<engine::GameObject> panelRef = panel;
  open->AddListener([panelRef] { panelRef->SetActive(!panelRef->activeSelf()); });
  return {open, panel, lessonsPage};
}

}  // namespace glacium
