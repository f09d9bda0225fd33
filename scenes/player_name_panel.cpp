/*
 * Builds a hidden name panel and decides when it starts whether it is needed. `Start` either
 * reuses the name stored for the class or calls `Show`. Typing in `Update` and the animal buttons
 * both go through `Pick`, so `typed_` and the field on screen stay in step. `Confirm` stores
 * `typed_`, passes it to the lesson and hides the panel, or leaves it open with a message.
 */
#include "scenes/player_name_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "locale/locale.h"
#include "play/active_lesson.h"
#include "progress/prefs_manager.h"
#include "scenes/key_typing.h"
#include "scenes/menu_widgets.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.75f};
// Above the map and its panels: nothing is played before the child has a name.
constexpr int PANEL_CANVAS_ORDER = 50;
constexpr std::size_t MAX_TYPED = 24;

// Two columns of four, filled row by row: i = 5 goes to the right column at y = 150 - 2 * 100 =
// -50. Each listener holds its own copy of the name and does nothing once the panel is gone.
void AddAnimals(engine::Scene& scene, engine::GameObject* card, PlayerNamePanel& panel) {
  engine::Ref<PlayerNamePanel> ref = &panel;
  for (int i = 0; i < PlayerNamePanel::ANIMALS; ++i) {
    const std::string name = Locale::Text("player.animal." + std::to_string(i + 1));
    const float x = i % 2 ? 270.0f : -270.0f;
    const float y = 150.0f - float(i / 2) * 100.0f;
    MenuWidgets::PanelButton(scene, card, "Player Animal " + std::to_string(i + 1), name, "",
                             Place::At({0.5f, 0.5f}, {x, y}, {520.0f, 88.0f}), 40)
        ->AddListener([ref, name] {
          if (ref) ref->Pick(name);
        });
  }
}

}  // namespace

PlayerNamePanel* PlayerNamePanel::Build(engine::Scene& scene) {
  engine::GameObject* layer = scene.CreateGameObject("Player Name Canvas");
  layer->AddComponent<engine::Canvas>()->SetSortingOrder(PANEL_CANVAS_ORDER);
  auto* panel = layer->AddComponent<PlayerNamePanel>();
  engine::GameObject* shade = MenuWidgets::Node(scene, layer, "Player Name", Place::Fill());
  shade->AddComponent<engine::Image>()->SetColor(SHADE);
  panel->shade = shade;
  engine::GameObject* card = MenuWidgets::Panel(scene, shade, "Player Name Card",
                                                Place::At({0.5f, 0.5f}, {}, {1200.0f, 1040.0f}));
  MenuWidgets::Label(scene, card, "Player Name Heading", Locale::Text("player.heading"), 44,
                     Place::At({0.5f, 1.0f}, {0.0f, -80.0f}, {1000.0f, 80.0f}));
  engine::GameObject* box = MenuWidgets::Panel(
      scene, card, "Player Name Field", Place::At({0.5f, 1.0f}, {0.0f, -200.0f}, {700.0f, 100.0f}));
  panel->field = MenuWidgets::Label(scene, box, "Player Name Typed", "", 44, Place::Fill(10.0f));
  AddAnimals(scene, card, *panel);
  panel->status =
      MenuWidgets::Label(scene, card, "Player Name Status", Locale::Text("player.hint"), 40,
                         Place::At({0.5f, 0.0f}, {0.0f, 250.0f}, {1100.0f, 110.0f}));
  engine::Ref<PlayerNamePanel> ref = panel;
  panel->ok = MenuWidgets::PanelButton(
      scene, card, "Player Name OK", Locale::Text("player.ok"), "art/icon_play.svg",
      Place::At({0.5f, 0.0f}, {0.0f, 120.0f}, {360.0f, 110.0f}), 44);
  panel->ok->AddListener([ref] {
    if (ref) ref->Confirm();
  });
  // Just the shade is switched off. The panel component sits on the layer above it, which stays
  // active, so `Start` can still run and turn the shade on.
  shade->SetActive(false);
  return panel;
}

void PlayerNamePanel::Start() {
  const std::string classCode = ActiveLesson::ClassCode();
  // Without a class code no name is asked for, and a name the lesson already has is kept.
  if (classCode.empty() || !ActiveLesson::PlayerName().empty()) return;
  const std::string stored = PrefsManager::PlayerName(classCode);
  if (!stored.empty())
    ActiveLesson::SetPlayerName(stored);
  else
    Show();
}

void PlayerNamePanel::Show() {
  if (shade) shade->SetActive(true);
  // Set here and not in `Build`, so a panel that never shows leaves the default action alone.
  if (ok) ok->SetDefaultAction(true);
}

void PlayerNamePanel::Pick(const std::string& name) {
  typed_ = name;
  if (field) field->SetText(typed_);
}

void PlayerNamePanel::Confirm() {
  // A refused name stays in `typed_` and does not reach the lesson, so the child can edit it and
  // confirm again.
  if (!PrefsManager::SetPlayerName(ActiveLesson::ClassCode(), typed_)) {
    if (status) status->SetText(Locale::Text("player.invalid"));
    return;
  }
  ActiveLesson::SetPlayerName(typed_);
  if (shade) shade->SetActive(false);
}

void PlayerNamePanel::Update() {
  if (!shade || !shade->activeSelf()) return;
  // Works on a copy, so the field is set again just when `Apply` returns true. Typing goes on from
  // `typed_`, so a picked name can be edited too.
  std::string typed = typed_;
  if (KeyTyping::Apply(typed, MAX_TYPED)) Pick(typed);
}

}  // namespace glacium
