#include "scenes/teachers_panel.h"

#include <vector>

#include "devtools/debug_greenland_change_level.h"
#include "devtools/greenlands_demo.h"
#include "devtools/teacher_mode_view.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "menus/button_hyperlink.h"
#include "menus/level_list.h"
#include "menus/main_menu.h"
#include "progress/prefs_manager.h"
#include "scenes/class_report_page.h"
#include "scenes/lessons_page.h"
#include "scenes/menu_column.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_content.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

/// The levels of the Greenland ice sheet itself, by id: quizzes and the mini-game play elsewhere.
std::vector<Level> GreenlandLevels(const std::vector<Level>& all) {
  // Keeps the order of the level list. A level with greenlandMode set is still left out if it is
  // also a quiz or a duck drop.
  std::vector<Level> levels;
  for (const Level& level : all)
    if (level.greenlandMode && !level.isQuiz && !level.isDuckDrop) levels.push_back(level);
  return levels;
}

constexpr int FONT = 44;

/// The switch that opens every level of the map for the class, kept with the progress: classroom
/// levels award no stars, so stars alone would never open some of them.
void AddOpenAllLevels(engine::Scene& scene, engine::GameObject* panel, MenuColumn& column) {
  MenuColumn::Slot row = column.Next(120.0f, 250.0f);
  engine::Toggle* open =
      MenuWidgets::Switch(scene, panel, "Open All Levels", Locale::Text("teachers.openAllLevels"),
                          FONT, row.place, row.portrait);
  open->SetIsOnWithoutNotify(PrefsManager::AllLevelsOpen());
  open->AddListener([](bool on) { PrefsManager::SetAllLevelsOpen(on); });
}

/// The cycler's block: its title, the previous and next buttons, and the level it is at.
void AddDemo(engine::Scene& scene, engine::GameObject* panel, MenuColumn& column) {
  MenuColumn::Slot row = column.Next(350.0f, 540.0f);
  engine::GameObject* demo = MenuWidgets::Node(scene, panel, "Greenland Demo", row.place);
  MenuWidgets::PortraitPlace(*demo, row.portrait);
  panel->AddComponent<TeacherModeView>()->target = demo;
  MenuWidgets::Label(scene, demo, "Demo Title", Locale::Text("teachers.demoTitle"), 40,
                     {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -50.0f}, {0.0f, 100.0f}});
  auto* changer = demo->AddComponent<DebugGreenlandChangeLevel>();
  engine::Ref<DebugGreenlandChangeLevel> ref = changer;
  // The music of the menus stops as for every other way into a level.
  // Side by side in the middle of the block, taller in a portrait window for a fingertip.
  auto half = [](float side, float height) -> Place {
    return {{side * 0.5f, 0.5f},
            {0.5f + side * 0.5f, 0.5f},
            {side * 18.0f - 9.0f, 0.0f},
            {-18.0f, height}};
  };
  engine::Button* previous =
      MenuWidgets::PanelButton(scene, demo, "Demo Previous", Locale::Text("teachers.back"),
                               "art/icon_back.svg", half(0.0f, 120.0f), FONT);
  MenuWidgets::PortraitButton(*previous, half(0.0f, 240.0f));
  previous->AddListener([ref] {
    MainMenu::EndMenuMusic();
    ref->LoadPreviousLevel();
  });
  engine::Button* next =
      MenuWidgets::PanelButton(scene, demo, "Demo Next", Locale::Text("teachers.next"),
                               "art/icon_play.svg", half(1.0f, 120.0f), FONT);
  MenuWidgets::PortraitButton(*next, half(1.0f, 240.0f));
  next->AddListener([ref] {
    MainMenu::EndMenuMusic();
    ref->LoadNextLevel();
  });
  changer->levelIndexText =
      MenuWidgets::Label(scene, demo, "Current Level", Locale::Text("teachers.noLevel"), 40,
                         {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 50.0f}, {0.0f, 100.0f}});
}

constexpr int PANEL_CANVAS_ORDER = 20;

/// The left (0) or right (1) half of a row, a small gap between the two.
Place HalfOf(float side) {
  return {
      {side * 0.5f, 0.0f}, {0.5f + side * 0.5f, 1.0f}, {side * 18.0f - 9.0f, 0.0f}, {-18.0f, 0.0f}};
}

}  // namespace

TeachersPanel::Made TeachersPanel::Build(engine::Scene& scene, engine::GameObject* canvas,
                                         const std::string& teachersURL, const Place& buttonPlace,
                                         const Place& portraitPlace) {
  const std::vector<Level> levels = LevelList::Load(SceneContent::root()).levels;
  auto* demo = scene.CreateGameObject("Greenlands Demo")->AddComponent<GreenlandsDemo>();
  demo->levelDetails = GreenlandLevels(levels);

  engine::Button* open =
      MenuWidgets::PanelButton(scene, canvas, "For Teachers", Locale::Text("teachers.open"),
                               "art/icon_teacher.svg", buttonPlace, FONT);
  MenuWidgets::PortraitButton(*open, portraitPlace);
  // Right over the button it opens from, growing upwards as rows come; in a portrait window
  // across the middle of the screen.
  const float over = buttonPlace.position.y + buttonPlace.size.y + 18.0f;
  const float portraitOver = portraitPlace.position.y + portraitPlace.size.y + 18.0f;
  // On a canvas of its own over the menu's, so the open panel covers the corner buttons.
  engine::GameObject* layer = scene.CreateGameObject("Teachers Canvas");
  layer->AddComponent<engine::Canvas>()->SetSortingOrder(PANEL_CANVAS_ORDER);
  engine::GameObject* panel = MenuWidgets::Sheet(scene, layer, "Teachers Panel", Place::Fill());
  MenuColumn* column =
      MenuColumn::On(*panel, 36.0f, Place::Pinned({1.0f, 0.0f}, {-24.0f, over}, {1000.0f, 0.0f}),
                     Place::Pinned({0.5f, 0.0f}, {0.0f, portraitOver}, {1700.0f, 0.0f}));
  engine::GameObject* lessonsPage = LessonsPage::Build(scene, levels);
  engine::Ref<engine::GameObject> lessons = lessonsPage;
  MenuColumn::Slot row = column->Next(124.0f, 240.0f);
  engine::Button* openLessons =
      MenuWidgets::PanelButton(scene, panel, "Lessons", Locale::Text("teachers.lessons"),
                               "art/icon_teacher.svg", row.place, FONT);
  MenuWidgets::PortraitButton(*openLessons, row.portrait);
  openLessons->AddListener([lessons] {
    if (lessons) lessons->SetActive(true);
  });
  openLessons->SetDefaultAction(true);
  // The teachers' web page and the class report share a row, words only, so the panel fits
  // under the top of a landscape window.
  row = column->Next(140.0f, 240.0f);
  engine::GameObject* pair = MenuWidgets::Node(scene, panel, "Teachers Links", row.place);
  MenuWidgets::PortraitPlace(*pair, row.portrait);
  engine::Button* page = MenuWidgets::PanelButton(
      scene, pair, "Teachers Page", Locale::Text("teachers.page"), "", HalfOf(0.0f), FONT);
  page->gameObject().AddComponent<ButtonHyperlink>()->url = teachersURL;
  engine::Ref<engine::GameObject> report = ClassReportPage::Build(scene);
  MenuWidgets::PanelButton(scene, pair, "Class Report", Locale::Text("records.reportButton"), "",
                           HalfOf(1.0f), FONT)
      ->AddListener([report] {
        if (report) report->SetActive(true);
      });
  AddOpenAllLevels(scene, panel, *column);
  AddDemo(scene, panel, *column);
  panel->SetActive(false);
  engine::Ref<engine::GameObject> panelRef = panel;
  open->AddListener([panelRef] { panelRef->SetActive(!panelRef->activeSelf()); });
  return {open, panel, lessonsPage};
}

}  // namespace glacium
