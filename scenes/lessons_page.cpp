#include "scenes/lessons_page.h"

#include <algorithm>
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
#include "scenes/lessons_pager.h"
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

// A page: the region's name, then up to `ROWS` levels a row, each its start button and its line.
constexpr std::size_t ROWS = 4;
constexpr float TITLE_TOP = 150.0f;
constexpr float ROWS_TOP = 250.0f;
constexpr float ROW_HEIGHT = 150.0f;
constexpr float ROW_GAP = 14.0f;
constexpr float BUTTON_SIDE = 120.0f;
constexpr float SIDE = 50.0f;
constexpr int FONT = 44;
constexpr int LINE_FONT = 40;

/// Pinned to the card's top, `top` units down, across it less its sides.
Place FromTop(float top, float height) {
  return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -top}, {-2.0f * SIDE, height}, {0.5f, 1.0f}};
}

/// A button with the level's number that starts it, whatever the stars, and its line beside it.
void LessonRow(engine::Scene& scene, engine::GameObject* page, const Level& level, float top) {
  std::string name = "Lesson " + std::to_string(level.id);
  engine::GameObject* row = MenuWidgets::Node(scene, page, name + " Row", FromTop(top, ROW_HEIGHT));
  engine::GameObject* face = MenuWidgets::Panel(
      scene, row, name, Place::Pinned({0.0f, 0.5f}, {}, {BUTTON_SIDE, BUTTON_SIDE}), BUTTON_SIDE);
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
  MenuWidgets::Label(scene, face, name + " Label", std::to_string(level.id), FONT,
                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 3.0f}, {-8.0f, -12.0f}});
  const float textLeft = BUTTON_SIDE + 30.0f;
  engine::Text* line =
      MenuWidgets::Label(scene, row, name + " Line", LessonsPage::Line(level), LINE_FONT,
                         {{0.0f, 0.0f}, {1.0f, 1.0f}, {textLeft * 0.5f, 0.0f}, {-textLeft, 0.0f}},
                         engine::TextAlignment::MIDDLE_LEFT);
  line->SetBold(false);
}

/// The pages of one region, `ROWS` levels each, hidden until the pager shows one.
void RegionPages(engine::Scene& scene, engine::GameObject* card, const std::string& title,
                 const std::vector<Level>& levels, bool greenland, LessonsPager& pager) {
  std::vector<const Level*> shown;
  for (const Level& level : levels)
    if (level.greenlandMode == greenland) shown.push_back(&level);
  for (std::size_t first = 0; first < shown.size(); first += ROWS) {
    std::string name = "Lessons Page " + std::to_string(pager.pages.size() + 1);
    engine::GameObject* page = MenuWidgets::Node(scene, card, name, Place::Fill());
    MenuWidgets::Label(scene, page, name + " Title", title, FONT, FromTop(TITLE_TOP, 80.0f));
    for (std::size_t i = first; i < std::min(first + ROWS, shown.size()); ++i)
      LessonRow(scene, page, *shown[i], ROWS_TOP + float(i - first) * (ROW_HEIGHT + ROW_GAP));
    pager.pages.push_back(page);
  }
}

/// Under the rows: back a page, where the page is, on a page.
void PageTurns(engine::Scene& scene, engine::GameObject* card, LessonsPager& pager) {
  engine::Ref<LessonsPager> self = &pager;
  const float top = ROWS_TOP + float(ROWS) * (ROW_HEIGHT + ROW_GAP);
  const engine::Vector2 size{400.0f, 120.0f};
  MenuWidgets::PanelButton(scene, card, "Lessons Previous Page", Locale::Text("teachers.back"),
                           "art/icon_back.svg", Place::Pinned({0.0f, 1.0f}, {SIDE, -top}, size),
                           FONT)
      ->AddListener([self] {
        if (self) self->Turn(-1);
      });
  pager.pageNumber = MenuWidgets::Label(scene, card, "Lessons Page Number", "", FONT,
                                        Place::Pinned({0.5f, 1.0f}, {0.0f, -top}, size));
  MenuWidgets::PanelButton(scene, card, "Lessons Next Page", Locale::Text("teachers.next"),
                           "art/icon_play.svg", Place::Pinned({1.0f, 1.0f}, {-SIDE, -top}, size),
                           FONT)
      ->AddListener([self] {
        if (self) self->Turn(1);
      });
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
  // As tall as its rows and the page turns under them need; the rest of a tall window shows the
  // shade.
  const float height = ROWS_TOP + float(ROWS) * (ROW_HEIGHT + ROW_GAP) + 160.0f;
  engine::GameObject* card = MenuWidgets::Sheet(scene, shade, "Lessons Card",
                                                Place::At({0.5f, 0.5f}, {}, {1840.0f, height}));
  MenuWidgets::Label(scene, card, "Lessons Heading", Locale::Text("lessons.heading"), FONT,
                     {{0.0f, 1.0f}, {0.78f, 1.0f}, {SIDE, -90.0f}, {-SIDE, 110.0f}},
                     engine::TextAlignment::MIDDLE_LEFT);
  engine::Ref<engine::GameObject> self = shade;
  engine::Button* close = MenuWidgets::PanelButton(
      scene, card, "Lessons Close", Locale::Text("lessons.close"), "art/icon_back.svg",
      Place::Pinned({1.0f, 1.0f}, {-SIDE, -36.0f}, {360.0f, 110.0f}), FONT);
  close->AddListener([self] {
    if (self) self->SetActive(false);
  });
  close->SetDefaultAction(true);
  auto* pager = card->AddComponent<LessonsPager>();
  RegionPages(scene, card, Locale::Text("lessons.antarctica"), levels, false, *pager);
  RegionPages(scene, card, Locale::Text("lessons.greenland"), levels, true, *pager);
  PageTurns(scene, card, *pager);
  pager->Show(0);
  shade->SetActive(false);
  return shade;
}

}  // namespace glacium
