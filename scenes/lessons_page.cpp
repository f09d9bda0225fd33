/*
 * Builds the hidden page that lists the levels of both regions in two columns, one line for each
 * level. Build makes a canvas, a full-screen shade and a card, then lets Column filter the same
 * level list twice by region and format each match through Line. The shade is the root of the
 * page: it is what the caller gets, shows and hides, while the canvas above it stays active.
 */
#include "scenes/lessons_page.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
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

void Column(engine::Scene& scene, engine::GameObject* page, const char* name,
            const std::string& title, float left, const std::vector<Level>& levels,
            bool greenland) {
  std::string lines;
  // Keeps the order of `levels`; a region without levels leaves the column empty under its title.
  for (const Level& level : levels)
    if (level.greenlandMode == greenland) lines += LessonsPage::Line(level) + "\n";
  MenuWidgets::Label(scene, page, std::string(name) + " Title", title, 44,
                     Place::Span({left, 0.8f}, {left + 0.45f, 0.87f}));
  engine::Text* text = MenuWidgets::Label(scene, page, name, lines, 26,
                                          Place::Span({left, 0.12f}, {left + 0.45f, 0.79f}),
                                          engine::TextAlignment::UPPER_LEFT);
  text->SetBold(false);
  // Lets a long list shrink from size 26 to no less than 16 to fit its column.
  text->SetBestFitMinSize(16);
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
  // Columns are 0.45 wide, so these span 0.04 to 0.49 and 0.51 to 0.96 of the card.
  Column(scene, page, "Antarctica Lessons", Locale::Text("lessons.antarctica"), 0.04f, levels,
         false);
  Column(scene, page, "Greenland Lessons", Locale::Text("lessons.greenland"), 0.51f, levels, true);
  // The listener holds a Ref and tests it, as it may be called when the page is gone.
  engine::Ref<engine::GameObject> self = shade;
  MenuWidgets::PanelButton(scene, page, "Lessons Close", Locale::Text("lessons.close"),
                           "art/icon_back.svg",
                           Place::At({0.5f, 0.0f}, {0.0f, 80.0f}, {360.0f, 110.0f}), 44)
      ->AddListener([self] {
        if (self) self->SetActive(false);
      });
  shade->SetActive(false);
  return shade;
}

}  // namespace glacium
