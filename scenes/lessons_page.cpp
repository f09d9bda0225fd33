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
#include "scenes/lesson_builder.h"
#include "scenes/lesson_picker.h"
#include "scenes/lessons_pager.h"
#include "scenes/menu_widgets.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.6f};
constexpr int PAGE_CANVAS_ORDER = 40;

// A full stop, exclamation mark or question mark is kept, a line break is not: "Cool it. Wait."
// gives "Cool it." and "Melt\nmore" gives "Melt". Text without any of them is returned whole.
std::string FirstSentence(const std::string& text) {
  std::size_t end = text.find_first_of(".!?\n");
  return end == std::string::npos ? text : text.substr(0, end + (text[end] == '\n' ? 0 : 1));
}

// A page: the region's name, then up to `ROWS` levels a row, each its start button and its line,
// the page turns under them and, at the foot, the teacher's lesson files and the voicing key. A
// portrait window gives the buttons a phone's fingertip size and the rows room for them.
constexpr std::size_t ROWS = 3;
constexpr float ROW_GAP = 14.0f;
constexpr float SIDE = 50.0f;
constexpr int FONT = 44;
constexpr int LINE_FONT = 40;

struct Sizes {
  float buttonHeight;  // of Close and the page turns
  float titleTop, rowsTop, rowHeight, startSide;

  float RowTop(std::size_t row) const { return rowsTop + float(row) * (rowHeight + ROW_GAP); }
  float FootTop() const { return RowTop(ROWS) + buttonHeight + ROW_GAP; }
  float CardHeight() const { return FootTop() + buttonHeight + 40.0f; }
};
constexpr Sizes LANDSCAPE{110.0f, 150.0f, 250.0f, 150.0f, 120.0f};
constexpr Sizes PORTRAIT{240.0f, 300.0f, 400.0f, 300.0f, 250.0f};

/// Pinned to the card's top, `top` units down, across it less its sides.
Place FromTop(float top, float height) {
  return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -top}, {-2.0f * SIDE, height}, {0.5f, 1.0f}};
}

Place StartPlace(const Sizes& sizes) {
  return Place::Pinned({0.0f, 0.5f}, {}, {sizes.startSide, sizes.startSide});
}

Place LinePlace(const Sizes& sizes) {
  const float textLeft = sizes.startSide + 30.0f;
  return {{0.0f, 0.0f}, {1.0f, 1.0f}, {textLeft * 0.5f, 0.0f}, {-textLeft, 0.0f}};
}

/// A button with the level's number that starts it, whatever the stars, and its line beside it;
/// the `row`th of its page.
void LessonRow(engine::Scene& scene, engine::GameObject* page, const Level& level,
               std::size_t row) {
  std::string name = "Lesson " + std::to_string(level.id);
  engine::GameObject* band = MenuWidgets::Node(scene, page, name + " Row",
                                               FromTop(LANDSCAPE.RowTop(row), LANDSCAPE.rowHeight));
  MenuWidgets::PortraitPlace(*band, FromTop(PORTRAIT.RowTop(row), PORTRAIT.rowHeight));
  engine::GameObject* face =
      MenuWidgets::Panel(scene, band, name, StartPlace(LANDSCAPE), LANDSCAPE.startSide);
  MenuWidgets::PortraitPlace(*face, StartPlace(PORTRAIT));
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
  engine::Text* line =
      MenuWidgets::Label(scene, band, name + " Line", LessonsPage::Line(level), LINE_FONT,
                         LinePlace(LANDSCAPE), engine::TextAlignment::MIDDLE_LEFT);
  MenuWidgets::PortraitPlace(line->gameObject(), LinePlace(PORTRAIT));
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
    engine::Text* heading = MenuWidgets::Label(scene, page, name + " Title", title, FONT,
                                               FromTop(LANDSCAPE.titleTop, 80.0f));
    MenuWidgets::PortraitPlace(heading->gameObject(), FromTop(PORTRAIT.titleTop, 80.0f));
    for (std::size_t i = first; i < std::min(first + ROWS, shown.size()); ++i)
      LessonRow(scene, page, *shown[i], i - first);
    pager.pages.push_back(page);
  }
}

/// At `x` (0 left, 0.5 middle, 1 right) under the rows.
Place TurnPlace(const Sizes& sizes, float x) {
  return Place::Pinned({x, 1.0f}, {SIDE * (1.0f - 2.0f * x), -sizes.RowTop(ROWS)},
                       {x == 0.5f ? 400.0f : 500.0f, sizes.buttonHeight});
}

/// Under the rows: back a page, where the page is, on a page.
void PageTurns(engine::Scene& scene, engine::GameObject* card, LessonsPager& pager) {
  engine::Ref<LessonsPager> self = &pager;
  engine::Button* previous =
      MenuWidgets::PanelButton(scene, card, "Lessons Previous Page", Locale::Text("teachers.back"),
                               "art/icon_back.svg", TurnPlace(LANDSCAPE, 0.0f), FONT);
  MenuWidgets::PortraitButton(*previous, TurnPlace(PORTRAIT, 0.0f));
  previous->AddListener([self] {
    if (self) self->Turn(-1);
  });
  pager.pageNumber =
      MenuWidgets::Label(scene, card, "Lessons Page Number", "", FONT, TurnPlace(LANDSCAPE, 0.5f));
  MenuWidgets::PortraitPlace(pager.pageNumber->gameObject(), TurnPlace(PORTRAIT, 0.5f));
  engine::Button* next =
      MenuWidgets::PanelButton(scene, card, "Lessons Next Page", Locale::Text("teachers.next"),
                               "art/icon_play.svg", TurnPlace(LANDSCAPE, 1.0f), FONT);
  MenuWidgets::PortraitButton(*next, TurnPlace(PORTRAIT, 1.0f));
  next->AddListener([self] {
    if (self) self->Turn(1);
  });
}

/// At `x` (0 left, 0.5 middle, 1 right) at the card's foot.
Place FootPlace(const Sizes& sizes, float x) {
  return Place::Pinned({x, 1.0f}, {SIDE * (1.0f - 2.0f * x), -sizes.FootTop()},
                       {x == 0.5f ? 700.0f : 500.0f, sizes.buttonHeight});
}

engine::Button* FootButton(engine::Scene& scene, engine::GameObject* card, const char* name,
                           const char* textKey, float x, engine::Ref<engine::GameObject> opens) {
  engine::Button* button =
      MenuWidgets::PanelButton(scene, card, name, Locale::Text(textKey), "art/icon_teacher.svg",
                               FootPlace(LANDSCAPE, x), FONT);
  MenuWidgets::PortraitButton(*button, FootPlace(PORTRAIT, x));
  button->AddListener([opens] {
    if (opens) opens->SetActive(true);
  });
  return button;
}

/// A teacher's lesson opened for the class, or a new one built, with the voicing key between
/// them for a teacher setting up a child who listens rather than reads.
void Foot(engine::Scene& scene, engine::GameObject* card) {
  FootButton(scene, card, "Lesson Open", "lesson.open", 0.0f, LessonPicker::Build(scene));
  engine::Text* key =
      MenuWidgets::Label(scene, card, "Lessons Voicing Key", Locale::Text("voicing.key"), LINE_FONT,
                         FootPlace(LANDSCAPE, 0.5f));
  MenuWidgets::PortraitPlace(key->gameObject(), FootPlace(PORTRAIT, 0.5f));
  key->SetBold(false);
  FootButton(scene, card, "Lesson Build", "lesson.build", 1.0f, LessonBuilder::Build(scene));
}

Place ClosePlace(const Sizes& sizes) {
  return Place::Pinned({1.0f, 1.0f}, {-SIDE, -36.0f},
                       {sizes.buttonHeight * 3.3f, sizes.buttonHeight});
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
  engine::GameObject* card = MenuWidgets::Sheet(
      scene, shade, "Lessons Card", Place::At({0.5f, 0.5f}, {}, {1840.0f, LANDSCAPE.CardHeight()}));
  MenuWidgets::PortraitPlace(*card, Place::At({0.5f, 0.5f}, {}, {1840.0f, PORTRAIT.CardHeight()}));
  auto headingPlace = [](const Sizes& sizes) -> Place {
    return {{0.0f, 1.0f},
            {0.7f, 1.0f},
            {SIDE, -36.0f - sizes.buttonHeight * 0.5f},
            {-SIDE, sizes.buttonHeight}};
  };
  engine::Text* heading =
      MenuWidgets::Label(scene, card, "Lessons Heading", Locale::Text("lessons.heading"), FONT,
                         headingPlace(LANDSCAPE), engine::TextAlignment::MIDDLE_LEFT);
  MenuWidgets::PortraitPlace(heading->gameObject(), headingPlace(PORTRAIT));
  engine::Ref<engine::GameObject> self = shade;
  engine::Button* close =
      MenuWidgets::PanelButton(scene, card, "Lessons Close", Locale::Text("lessons.close"),
                               "art/icon_back.svg", ClosePlace(LANDSCAPE), FONT);
  MenuWidgets::PortraitButton(*close, ClosePlace(PORTRAIT));
  close->AddListener([self] {
    if (self) self->SetActive(false);
  });
  close->SetDefaultAction(true);
  auto* pager = card->AddComponent<LessonsPager>();
  RegionPages(scene, card, Locale::Text("lessons.antarctica"), levels, false, *pager);
  RegionPages(scene, card, Locale::Text("lessons.greenland"), levels, true, *pager);
  PageTurns(scene, card, *pager);
  Foot(scene, card);
  pager->Show(0);
  shade->SetActive(false);
  return shade;
}

}  // namespace glacium
