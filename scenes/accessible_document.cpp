/*
 * Mirrors the current screen as a JSON document for a page that a screen reader reads, and carries
 * the page's requests back to the widgets. Outward, Render counts frames down to Look, which
 * builds the document from the widgets the keys can reach and sends it when its text has changed.
 * Inward, Press, SetValue and Focus only queue; PollInput applies the queue and makes the next
 * Render look at once. Both ways name widgets by the ids that ListReachable gives, so it has to
 * stay the one source of them.
 */
#include "scenes/accessible_document.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "presentation/control_descriptions.h"
#include "scenes/build_order.h"
#include "scenes/duck_drop_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/map_scene.h"
#include "scenes/quiz_scene.h"
#include "scenes/scene_narrator.h"
#include "scenes/shop_scene.h"
#include "scenes/test_scene.h"

namespace glacium {

namespace {

struct ScreenName {
  std::string_view scene;
  std::string_view key;
};
// Heading falls back to the scene's own name when it has no row here. The count is part of the
// type, so a new row needs it raised.
constexpr std::array<ScreenName, 8> SCREEN_NAMES{{
    {FIRST_SCENE, "describe.screen.intro"},
    {MainMenuScene::NAME, "describe.screen.mainMenu"},
    {MapScene::NAME, "describe.screen.map"},
    {TestScene::NAME, "describe.screen.level"},
    {QuizScene::NAME, "describe.screen.quiz"},
    {DuckDropScene::NAME, "duckdrop.title"},
    {ShopScene::PENGUIN_SHOP, "shop.penguinTitle"},
    {ShopScene::SEAL_SHOP, "shop.sealTitle"},
}};

struct Listed {
  engine::Selectable* selectable;
  std::string id;
};

/// The reachable widgets in Tab order, each with an id that tells apart widgets of one name.
std::vector<Listed> ListReachable() {
  std::vector<Listed> listed;
  for (engine::Selectable* selectable : engine::EventSystem::FocusableSelectables()) {
    const std::string& name = selectable->gameObject().name();
    // Counts the namesakes before it: three widgets called Buy get Buy, Buy #2 and Buy #3. The
    // numbers follow the Tab order of the moment.
    int same = 1;
    for (const Listed& earlier : listed)
      if (earlier.selectable->gameObject().name() == name) ++same;
    listed.push_back({selectable, same == 1 ? name : name + " #" + std::to_string(same)});
  }
  return listed;
}

engine::Selectable* Find(const std::string& id) {
  for (const Listed& listed : ListReachable())
    if (listed.id == id) return listed.selectable;
  return nullptr;
}

/// The first text the widget shows, its label; empty when it shows none.
std::string LabelOf(const engine::GameObject& object) {
  if (const auto* text = object.GetComponent<engine::Text>();
      text && text->enabled() && !text->text().empty())
    return text->text();
  for (const engine::Transform* child : object.transform().children()) {
    // The child's own flag is enough, since the walk does not go below an inactive object.
    if (!child->gameObject().activeSelf()) continue;
    std::string label = LabelOf(child->gameObject());
    if (!label.empty()) return label;
  }
  return {};
}

AccessibleDocument::Control Describe(const engine::Selectable& selectable) {
  AccessibleDocument::Control control;
  const engine::GameObject& object = selectable.gameObject();
  // A written description takes the place of the label, and it is the one source of help text.
  if (std::optional<ControlDescriptions::Description> described =
          ControlDescriptions::Of(object.name())) {
    control.name = described->name;
    control.help = described->help;
  } else {
    control.name = LabelOf(object);
    // A widget that shows no words (a picture button) is named by its object at least.
    if (control.name.empty()) control.name = object.name();
  }
  if (const auto* slider = dynamic_cast<const engine::Slider*>(&selectable)) {
    control.role = "slider";
    control.value = slider->value();
    control.minValue = slider->minValue();
    control.maxValue = slider->maxValue();
    control.step = slider->keyStep();
    // The place in the range as a whole percentage: 0.456 is told as 46.
    control.valueText =
        Locale::Format("describe.sliderValue", std::lround(slider->normalizedValue() * 100.0f));
  } else if (const auto* toggle = dynamic_cast<const engine::Toggle*>(&selectable)) {
    control.role = "toggle";
    control.on = toggle->isOn();
  } else {
    control.role = "button";
  }
  return control;
}

/// The float as the page reads it: its shortest decimals (0.05, not 0.05000000074505806).
double Shortest(float value) {
  // fmt writes the fewest digits that read back as the same float, and parsing those as a double
  // keeps the digits in the JSON.
  return std::stod(fmt::format("{}", value));
}

engine::Selectable* FocusedWithRing() {
  engine::EventSystem* events = engine::EventSystem::Current();
  return events && events->focusVisible() ? events->focused() : nullptr;
}

}  // namespace

AccessibleDocument::AccessibleDocument(Page page) : page_(std::move(page)) {}

std::vector<AccessibleDocument::Control> AccessibleDocument::Controls() {
  // Null while the ring is hidden, and then no control matches it.
  const engine::Selectable* focused = FocusedWithRing();
  std::vector<Control> controls;
  for (const Listed& listed : ListReachable()) {
    Control control = Describe(*listed.selectable);
    control.id = listed.id;
    control.focused = listed.selectable == focused;
    controls.push_back(std::move(control));
  }
  return controls;
}

std::string AccessibleDocument::Heading() {
  const std::string& scene = engine::SceneManager::GetActiveScene().name();
  for (const ScreenName& screen : SCREEN_NAMES)
    if (screen.scene == scene) return Locale::Text(screen.key);
  return scene;
}

nlohmann::json AccessibleDocument::Document() const {
  // Set up as an array, so a screen without controls sends an empty list and not null.
  nlohmann::json controls = nlohmann::json::array();
  nlohmann::json focus = nullptr;
  for (const Control& control : Controls()) {
    nlohmann::json entry = {
        {"id", control.id}, {"role", control.role}, {"name", control.name}, {"help", control.help}};
    if (control.role == "slider") {
      entry["value"] = Shortest(control.value);
      entry["min"] = Shortest(control.minValue);
      entry["max"] = Shortest(control.maxValue);
      entry["step"] = Shortest(control.step);
      entry["valueText"] = control.valueText;
    }
    if (control.role == "toggle") entry["on"] = control.on;
    if (control.focused) focus = control.id;
    controls.push_back(std::move(entry));
  }
  return {{"lang", Locale::Current()},
          {"heading", Heading()},
          {"summary", summary_},
          {"controls", std::move(controls)},
          {"focus", std::move(focus)}};
}

void AccessibleDocument::Press(std::string id) {
  requests_.push_back({Request::Kind::PRESS, std::move(id)});
}

void AccessibleDocument::SetValue(std::string id, float value) {
  requests_.push_back({Request::Kind::SET, std::move(id), value});
}

void AccessibleDocument::Focus(std::string id) {
  requests_.push_back({Request::Kind::FOCUS, std::move(id)});
}

void AccessibleDocument::PollInput() {
  if (requests_.empty()) return;
  // The queue is emptied before anything is applied, so a request that arrives while these run
  // waits for the next call and does not change the list being walked.
  std::vector<Request> requests = std::move(requests_);
  requests_.clear();
  for (const Request& request : requests) Apply(request);
  // The reader hears what its press or value did at once.
  untilLook_ = 0;
}

void AccessibleDocument::Apply(const Request& request) {
  // Looked up again for each: an earlier press may have closed a panel or left the screen.
  engine::Selectable* selectable = Find(request.id);
  if (!selectable) return;
  switch (request.kind) {
    case Request::Kind::PRESS:
      selectable->OnSubmit();
      break;
    case Request::Kind::SET:
      // A value sent to a widget that is no slider is dropped, as is NaN or infinity.
      if (auto* slider = dynamic_cast<engine::Slider*>(selectable);
          slider && std::isfinite(request.value))
        slider->SetValueByPlayer(request.value);
      break;
    case Request::Kind::FOCUS:
      if (engine::EventSystem* events = engine::EventSystem::Current()) events->Focus(*selectable);
      break;
  }
}

void AccessibleDocument::Render() {
  // After a look the counter is 5: five calls count it down to 0 and the sixth looks again.
  if (untilLook_-- > 0) return;
  untilLook_ = DRAWN_FRAMES_PER_LOOK - 1;
  Look();
}

void AccessibleDocument::Look() {
  if (!page_.show) return;
  std::string document = Document().dump();
  // The whole text is compared, so a moved focus or another language sends it again as well.
  if (document == shown_) return;
  shown_ = std::move(document);
  page_.show(shown_);
}

// The summary described the scene that is gone; kept, it would stand under the next one's heading.
void AccessibleDocument::OnSceneUnloaded() {
  summary_.clear();
}

// A summary is just stored and goes out with the next look. Any other kind counts as an alert,
// which is passed on at once and not kept in the document.
void AccessibleDocument::Narrated(std::string_view kind, const std::string& text) {
  if (kind == SceneNarrator::SUMMARY) {
    summary_ = text;
  } else if (page_.announce) {
    // The page has the screen the alert belongs to before it hears the alert.
    Look();
    page_.announce(text);
  }
}

}  // namespace glacium
