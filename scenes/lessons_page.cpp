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

// Each column: its lines above, one start button per level in two rows below.
constexpr float LINES_BOTTOM = 0.36f;
constexpr float BUTTON_SIDE = 110.0f;
constexpr float BUTTON_STEP = 122.0f;
constexpr float BUTTONS_LOW_ROW = 55.0f;  // above the columns' bottom, 0.12 of the page

/// A button with the level's number that starts it, whatever the stars.
void StartButton(engine::Scene& scene, engine::GameObject* page, const Level& level,
                 engine::Vector2 anchor, engine::Vector2 position) {
  MenuWidgets::PanelButton(scene, page, "Lesson " + std::to_string(level.id),
                           std::to_string(level.id), "",
                           Place::At(anchor, position, {BUTTON_SIDE, BUTTON_SIDE}), 44)
      ->AddListener([level] {
        GameManager* manager = GameManager::Instance();
        if (!manager) {
          engine::Log::Error(
              "LESSONS PAGE: level {0} not started: the scene holds no game manager", level.id);
          return;
        }
        MainMenu::EndMenuMusic();
        manager->LoadScene(level);
      });
}

void Column(engine::Scene& scene, engine::GameObject* page, const char* name,
            const std::string& title, float left, const std::vector<Level>& levels,
            bool greenland) {
  std::vector<const Level*> shown;
  std::string lines;
  for (const Level& level : levels) {
    if (level.greenlandMode != greenland) continue;
    shown.push_back(&level);
    lines += LessonsPage::Line(level) + "\n";
  }
  MenuWidgets::Label(scene, page, std::string(name) + " Title", title, 44,
                     Place::Span({left, 0.8f}, {left + 0.45f, 0.87f}));
  engine::Text* text = MenuWidgets::Label(scene, page, name, lines, 26,
                                          Place::Span({left, LINES_BOTTOM}, {left + 0.45f, 0.79f}),
                                          engine::TextAlignment::UPPER_LEFT);
  text->SetBold(false);
  text->SetBestFitMinSize(16);
  const std::size_t perRow = (shown.size() + 1) / 2;
  const engine::Vector2 anchor{left + 0.225f, 0.12f};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    float column = float(i % perRow) - float(perRow - 1) * 0.5f;
    float row = i < perRow ? 1.0f : 0.0f;
    StartButton(scene, page, *shown[i], anchor,
                {column * BUTTON_STEP, BUTTONS_LOW_ROW + row * BUTTON_STEP});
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
