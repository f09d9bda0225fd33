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
#include "scenes/class_report_page.h"
#include "scenes/lessons_page.h"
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

/// The switch that opens every level of the map for the class, kept with the progress: classroom
/// levels award no stars, so stars alone would never open some of them.
void AddOpenAllLevels(engine::Scene& scene, engine::GameObject* panel) {
  auto* open = MenuWidgets::Node(scene, panel, "Open All Levels",
                                 Place::At({0.5f, 1.0f}, {0.0f, -250.0f}, {480.0f, 84.0f}))
                   ->AddComponent<engine::Toggle>();
  MenuWidgets::Label(scene, &open->gameObject(), "Open All Levels Label",
                     Locale::Text("teachers.openAllLevels"), 30,
                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {50.0f, 0.0f}, {-100.0f, 0.0f}},
                     engine::TextAlignment::MIDDLE_LEFT);
  open->SetIsOnWithoutNotify(PrefsManager::AllLevelsOpen());
  open->AddListener([](bool on) { PrefsManager::SetAllLevelsOpen(on); });
}

void AddDemo(engine::Scene& scene, engine::GameObject* panel) {
  engine::GameObject* demo =
      MenuWidgets::Node(scene, panel, "Greenland Demo", {{0.0f, 0.0f}, {1.0f, 0.398f}, {}, {}});
  panel->AddComponent<TeacherModeView>()->target = demo;
  MenuWidgets::Label(scene, demo, "Demo Title", Locale::Text("teachers.demoTitle"), 28,
                     {{0.0f, 0.76f}, {1.0f, 1.0f}, {}, {-40.0f, 0.0f}});
  auto* changer = demo->AddComponent<DebugGreenlandChangeLevel>();
  changer->levelIndexText =
      MenuWidgets::Label(scene, demo, "Current Level", Locale::Text("teachers.noLevel"), 28,
                         {{0.0f, 0.2f}, {1.0f, 0.38f}, {}, {-40.0f, 0.0f}});
  engine::Ref<DebugGreenlandChangeLevel> ref = changer;
  // The music of the menus stops as for every other way into a level.
  MenuWidgets::PanelButton(scene, demo, "Demo Previous", Locale::Text("teachers.back"),
                           "art/icon_back.svg", Place::At({0.27f, 0.56f}, {}, {250.0f, 84.0f}), 36)
      ->AddListener([ref] {
        MainMenu::EndMenuMusic();
        ref->LoadPreviousLevel();
      });
  MenuWidgets::PanelButton(scene, demo, "Demo Next", Locale::Text("teachers.next"),
                           "art/icon_play.svg", Place::At({0.73f, 0.56f}, {}, {250.0f, 84.0f}), 36)
      ->AddListener([ref] {
        MainMenu::EndMenuMusic();
        ref->LoadNextLevel();
      });
}

}  // namespace

TeachersPanel::Made TeachersPanel::Build(engine::Scene& scene, engine::GameObject* canvas,
                                         const std::string& teachersURL) {
  const std::vector<Level> levels = LevelList::Load(SceneContent::root()).levels;
  auto* demo = scene.CreateGameObject("Greenlands Demo")->AddComponent<GreenlandsDemo>();
  demo->levelDetails = GreenlandLevels(levels);

  engine::Button* open = MenuWidgets::PanelButton(
      scene, canvas, "For Teachers", Locale::Text("teachers.open"), "art/icon_teacher.svg",
      Place::At({1.0f, 0.0f}, {-230.0f, 172.0f}, {400.0f, 100.0f}), 38);
  engine::GameObject* panel =
      MenuWidgets::Panel(scene, canvas, "Teachers Panel",
                         Place::At({1.0f, 0.0f}, {-720.0f, 337.0f}, {560.0f, 654.0f}));
  engine::GameObject* lessonsPage = LessonsPage::Build(scene, levels);
  engine::Ref<engine::GameObject> lessons = lessonsPage;
  engine::Button* openLessons = MenuWidgets::PanelButton(
      scene, panel, "Lessons", Locale::Text("teachers.lessons"), "art/icon_teacher.svg",
      Place::At({0.5f, 1.0f}, {0.0f, -62.0f}, {480.0f, 84.0f}), 30);
  openLessons->AddListener([lessons] {
    if (lessons) lessons->SetActive(true);
  });
  openLessons->SetDefaultAction(true);
  MenuWidgets::PanelButton(scene, panel, "Teachers Page", Locale::Text("teachers.page"),
                           "art/icon_info.svg",
                           Place::At({0.5f, 1.0f}, {0.0f, -156.0f}, {480.0f, 84.0f}), 30)
      ->gameObject()
      .AddComponent<ButtonHyperlink>()
      ->url = teachersURL;
  AddOpenAllLevels(scene, panel);
  engine::Ref<engine::GameObject> report = ClassReportPage::Build(scene);
  MenuWidgets::PanelButton(scene, panel, "Class Report", Locale::Text("records.reportButton"),
                           "art/icon_info.svg",
                           Place::At({0.5f, 1.0f}, {0.0f, -344.0f}, {480.0f, 84.0f}), 40)
      ->AddListener([report] {
        if (report) report->SetActive(true);
      });
  AddDemo(scene, panel);
  panel->SetActive(false);
  engine::Ref<engine::GameObject> panelRef = panel;
  open->AddListener([panelRef] { panelRef->SetActive(!panelRef->activeSelf()); });
  return {open, panel, lessonsPage};
}

}  // namespace glacium
