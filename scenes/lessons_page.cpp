#include "scenes/lessons_page.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "menus/main_menu.h"
#include "play/game_manager.h"
#include "scenes/menu_widgets.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.6f};
constexpr int PAGE_CANVAS_ORDER = 40;

std::string FirstSentence(const std::string& text) {
  std::size_t end = text.find_first_of(".!?\n");
  return end == std::string::npos ? text : text.substr(0, end + (text[end] == '\n' ? 0 : 1));
}

// The rows of a column share this part of the page's height, under the column's title.
constexpr float ROWS_TOP = 0.79f;
constexpr float ROWS_BOTTOM = 0.12f;
constexpr float ROW_GAP = 8.0f;
constexpr float PLAY_SIDE = 56.0f;

/// One level's line as a button that starts the level, with a play sign at its left.
void LevelRow(engine::Scene& scene, engine::GameObject* page, const Level& level, float left,
              float bottom, float top) {
  std::string name = "Lesson " + std::to_string(level.id);
  engine::GameObject* row = MenuWidgets::Panel(
      scene, page, name, {{left, bottom}, {left + 0.45f, top}, {}, {0.0f, -ROW_GAP}});
  row->AddComponent<engine::Button>()->AddListener([level] {
    GameManager* manager = GameManager::Instance();
    if (!manager) {
      engine::Log::Error("LESSONS PAGE: level {0} not started: the scene holds no game manager",
                         level.id);
      return;
    }
    MainMenu::EndMenuMusic();
    manager->LoadScene(level);
  });
  MenuWidgets::Picture(scene, row, name + " Play", "art/icon_play.svg",
                       Place::At({0.0f, 0.5f}, {14.0f + PLAY_SIDE * 0.5f, 2.0f},
                                 {PLAY_SIDE, PLAY_SIDE}));
  engine::Text* text = MenuWidgets::Label(
      scene, row, name + " Label", LessonsPage::Line(level), 26,
      {{0.0f, 0.0f}, {1.0f, 1.0f}, {(PLAY_SIDE + 28.0f) * 0.5f, 2.0f}, {-PLAY_SIDE - 48.0f, -8.0f}},
      engine::TextAlignment::MIDDLE_LEFT);
  text->SetBold(false);
  text->SetBestFitMinSize(16);
}

void Column(engine::Scene& scene, engine::GameObject* page, const char* name,
            const std::string& title, float left, const std::vector<Level>& levels,
            bool greenland) {
  MenuWidgets::Label(scene, page, std::string(name) + " Title", title, 44,
                     Place::Span({left, 0.8f}, {left + 0.45f, 0.87f}));
  std::vector<const Level*> shown;
  for (const Level& level : levels)
    if (level.greenlandMode == greenland) shown.push_back(&level);
  if (shown.empty()) return;
  const float step = (ROWS_TOP - ROWS_BOTTOM) / float(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    float top = ROWS_TOP - step * float(i);
    LevelRow(scene, page, *shown[i], left, top - step, top);
  }
}

}  // namespace

std::string LessonsPage::Line(const Level& level) {
  return Locale::Format("lessons.line", level.id, Locale::Text(level.name),
                        FirstSentence(Locale::Text(level.description)));
}

engine::GameObject* LessonsPage::Build(engine::Scene& scene, const std::vector<Level>& levels) {
  // A canvas of its own above the menu's, so nothing of the menu draws over the page or takes
  // its presses.
  engine::GameObject* layer = scene.CreateGameObject("Lessons Canvas");
  layer->AddComponent<engine::Canvas>()->SetSortingOrder(PAGE_CANVAS_ORDER);
  engine::GameObject* shade = MenuWidgets::Node(scene, layer, "Lessons Page", Place::Fill());
  shade->AddComponent<engine::Image>()->SetColor(SHADE);
  engine::GameObject* page = MenuWidgets::Panel(scene, shade, "Lessons Card", Place::Fill(40.0f));
  MenuWidgets::Label(scene, page, "Lessons Heading", Locale::Text("lessons.heading"), 60,
                     Place::Span({0.05f, 0.88f}, {0.95f, 0.97f}));
  Column(scene, page, "Antarctica Lessons", Locale::Text("lessons.antarctica"), 0.04f, levels,
         false);
  Column(scene, page, "Greenland Lessons", Locale::Text("lessons.greenland"), 0.51f, levels, true);
  engine::Ref<engine::GameObject> self = shade;
  engine::Button* close = MenuWidgets::PanelButton(
      scene, page, "Lessons Close", Locale::Text("lessons.close"), "art/icon_back.svg",
      Place::At({0.5f, 0.0f}, {0.0f, 80.0f}, {360.0f, 110.0f}), 44);
  close->AddListener([self] {
    if (self) self->SetActive(false);
  });
  close->SetDefaultAction(true);
  shade->SetActive(false);
  return shade;
}

}  // namespace glacium
