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
#include "scenes/lesson_builder.h"
#include "scenes/lesson_picker.h"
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

// Each column: its title, a row of one start button per level, then its lines.
constexpr float COLUMN_WIDTH = 0.45f;
constexpr float LINES_TOP = 0.76f;
constexpr float BUTTONS_Y = 0.805f;
constexpr float BUTTON_SIDE = 76.0f;
constexpr float BUTTON_GAP = 6.0f;

/// A button with the level's number that starts it, whatever the stars.
void StartButton(engine::Scene& scene, engine::GameObject* page, const Level& level,
                 engine::Vector2 anchor, engine::Vector2 position) {
  std::string name = "Lesson " + std::to_string(level.id);
  engine::GameObject* face = MenuWidgets::Panel(
      scene, page, name, Place::At(anchor, position, {BUTTON_SIDE, BUTTON_SIDE}), BUTTON_SIDE);
  face->AddComponent<engine::Button>()->AddListener([level] {
    GameManager* manager = GameManager::Instance();
    if (!manager) {
      engine::Log::Error("LESSONS PAGE: level {0} not started: the scene holds no game manager",
                         level.id);
      return;
    }
    MainMenu::EndMenuMusic();
    manager->LoadScene(level);
  });
  MenuWidgets::Label(scene, face, name + " Label", std::to_string(level.id), 36,
                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 3.0f}, {-8.0f, -12.0f}});
}

engine::Text* Column(engine::Scene& scene, engine::GameObject* page, const char* name,
                     const std::string& title, float left, const std::vector<Level>& levels,
                     bool greenland) {
  std::vector<const Level*> shown;
  std::string lines;
  for (const Level& level : levels) {
    if (level.greenlandMode != greenland) continue;
    shown.push_back(&level);
    lines += LessonsPage::Line(level) + "\n";
  }
  MenuWidgets::Label(scene, page, std::string(name) + " Title", title, 40,
                     Place::Span({left, 0.845f}, {left + COLUMN_WIDTH, 0.895f}));
  engine::Text* text = MenuWidgets::Label(
      scene, page, name, lines, 26, Place::Span({left, 0.12f}, {left + COLUMN_WIDTH, LINES_TOP}),
      engine::TextAlignment::UPPER_LEFT);
  text->SetBold(false);
  text->SetBestFitMinSize(16);
  const engine::Vector2 anchor{left + COLUMN_WIDTH * 0.5f, BUTTONS_Y};
  const float middle = (float(shown.size()) - 1.0f) * 0.5f;
  for (std::size_t i = 0; i < shown.size(); ++i)
    StartButton(scene, page, *shown[i], anchor,
                {(float(i) - middle) * (BUTTON_SIDE + BUTTON_GAP), 0.0f});
  return text;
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
  // Close keeps the top right, so the start buttons have the whole bottom of the card.
  MenuWidgets::Label(scene, page, "Lessons Heading", Locale::Text("lessons.heading"), 40,
                     Place::Span({0.05f, 0.897f}, {0.78f, 0.95f}));
  // The voicing key closes the Antarctic lines, which are fewer than Greenland's, for a teacher
  // setting up a child who listens rather than reads.
  engine::Text* antarctica = Column(scene, page, "Antarctica Lessons",
                                    Locale::Text("lessons.antarctica"), 0.04f, levels, false);
  antarctica->SetText(antarctica->text() + Locale::Text("voicing.key"));
  Column(scene, page, "Greenland Lessons", Locale::Text("lessons.greenland"), 0.51f, levels, true);
  engine::Ref<engine::GameObject> self = shade;
  engine::Button* close = MenuWidgets::PanelButton(
      scene, page, "Lessons Close", Locale::Text("lessons.close"), "art/icon_back.svg",
      Place::At({1.0f, 1.0f}, {-210.0f, -70.0f}, {340.0f, 96.0f}), 40);
  close->AddListener([self] {
    if (self) self->SetActive(false);
  });
  close->SetDefaultAction(true);
  // One row under the columns: a teacher's lesson opened for the class, or a new one built.
  engine::Ref<engine::GameObject> picker = LessonPicker::Build(scene);
  MenuWidgets::PanelButton(scene, page, "Lesson Open", Locale::Text("lesson.open"),
                           "art/icon_teacher.svg",
                           Place::At({0.5f, 0.0f}, {-260.0f, 62.0f}, {480.0f, 90.0f}), 34)
      ->AddListener([picker] {
        if (picker) picker->SetActive(true);
      });
  engine::Ref<engine::GameObject> builder = LessonBuilder::Build(scene);
  MenuWidgets::PanelButton(scene, page, "Lesson Build", Locale::Text("lesson.build"),
                           "art/icon_teacher.svg",
                           Place::At({0.5f, 0.0f}, {260.0f, 62.0f}, {480.0f, 90.0f}), 34)
      ->AddListener([builder] {
        if (builder) builder->SetActive(true);
      });
  shade->SetActive(false);
  return shade;
}

}  // namespace glacium
