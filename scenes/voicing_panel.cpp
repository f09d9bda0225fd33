/*
 * Builds the voicing settings panel and keeps its controls in step with `PrefsManager`. `Build`
 * makes the opening button and the hidden panel, and wires up the listeners. A change by the
 * player goes from a control through its listener to the store; each time the panel is enabled,
 * `ShowStored` brings the values back the other way, without setting off those listeners. The
 * panel and the settings panel take turns: opening or closing hides one and then shows the other.
 */
#include "scenes/voicing_panel.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "menus/escape_key.h"
#include "progress/prefs_manager.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.55f};
constexpr int SWITCH_FONT = 44;

// `objectName` names the object in the scene and, with " Label" added, its caption; `textKey` is
// looked up in the locale.
struct SwitchRow {
  const char* objectName;
  const char* textKey;
};
// In the order of the panel's switches.
constexpr SwitchRow SWITCH_ROWS[] = {
    {"Voicing On", "voicing.on"},
    {"Voicing Details", "voicing.details"},
    {"Voicing Changes", "voicing.changes"},
    {"Voicing Hints", "voicing.hints"},
};

// `y` is measured from the card's top edge, so rows further down have more negative values.
engine::Toggle* SwitchAt(engine::Scene& scene, engine::GameObject* card, const SwitchRow& row,
                         float y) {
  auto* toggle = MenuWidgets::Node(scene, card, row.objectName,
                                   Place::At({0.5f, 1.0f}, {0.0f, y}, {860.0f, 90.0f}))
                     ->AddComponent<engine::Toggle>();
  // A child of the switch, stretched with it but 120 units narrower: 860 - 120 = 740 wide, moved
  // 60 to the right.
  engine::Text* label =
      MenuWidgets::Label(scene, &toggle->gameObject(), std::string(row.objectName) + " Label",
                         Locale::Text(row.textKey), SWITCH_FONT,
                         {{0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 0.0f}, {-120.0f, 0.0f}},
                         engine::TextAlignment::MIDDLE_LEFT);
  // Lets a long translation shrink from 44 down to 28 to stay within its row.
  label->SetBestFitMinSize(28);
  return toggle;
}

}  // namespace

VoicingPanel::Made VoicingPanel::Build(engine::Scene& scene, engine::GameObject& panelParent,
                                       engine::GameObject& settingsRoot,
                                       engine::GameObject& settingsCard, const Place& buttonPlace) {
  engine::Button* open = MenuWidgets::PanelButton(
      scene, &settingsCard, "Voicing Button", Locale::Text("voicing.open"), "", buttonPlace, 44);
  engine::GameObject* root = MenuWidgets::Node(scene, &panelParent, "Voicing Panel", Place::Fill());
  root->AddComponent<engine::Image>()->SetColor(SHADE);
  engine::GameObject* card = MenuWidgets::Panel(scene, root, "Voicing Card",
                                                Place::At({0.5f, 0.5f}, {}, {1000.0f, 1000.0f}));
  card->GetComponent<engine::Image>()->SetColor(engine::Color::White());
  MenuWidgets::Label(scene, card, "Voicing Title", Locale::Text("voicing.title"), 72,
                     Place::At({0.5f, 1.0f}, {0.0f, -90.0f}, {880.0f, 110.0f}))
      ->SetBestFitMinSize(40);

  // Added before its controls exist. The null checks in `ShowStored` and `ShowRate` cover an
  // `OnEnable` that comes before the fields below are set.
  auto* panel = root->AddComponent<VoicingPanel>();
  // The rows lie 100 units apart, at -210, -310, -410 and -510, which leaves -610 for the rate's
  // label. A fifth switch would land on that label, so everything below would have to move down.
  for (int i = 0; i < SWITCHES; ++i) {
    // The loop index is both the row in `SWITCH_ROWS` and the value of the enum, so the two must
    // keep the same order.
    const Switch which = Switch(i);
    engine::Toggle* toggle = SwitchAt(scene, card, SWITCH_ROWS[i], -210.0f - 100.0f * float(i));
    // Captures only which switch it is; `Store` is static, so the listener needs no panel.
    toggle->AddListener([which](bool on) { Store(which, on); });
    panel->switches_[i] = toggle;
  }
  panel->rateLabel_ = MenuWidgets::Label(scene, card, "Voicing Rate Label", "", SWITCH_FONT,
                                         Place::At({0.5f, 1.0f}, {0.0f, -610.0f}, {860.0f, 70.0f}),
                                         engine::TextAlignment::MIDDLE_LEFT);
  engine::Slider* rate = MenuWidgets::Slider(
      scene, card, "Voicing Rate", Place::At({0.5f, 1.0f}, {0.0f, -690.0f}, {820.0f, 60.0f}),
      float(PrefsManager::MIN_VOICING_RATE), float(PrefsManager::MAX_VOICING_RATE));
  rate->SetWholeNumbers(true);
  engine::Ref<VoicingPanel> self = panel;
  // Only the label follows the slider while it moves. Rounding instead of cutting off keeps a
  // float a hair under a whole number, such as 109.9999, at 110.
  rate->AddListener([self](float value) {
    if (self) self->ShowRate(int(std::lround(value)));
  });
  // Stored once a change is over, not on every step of a drag.
  rate->AddEndListener([](float value) { PrefsManager::SetVoicingRate(int(std::lround(value))); });
  panel->rate_ = rate;
  MenuWidgets::Label(scene, card, "Voicing Key", Locale::Text("voicing.key"), 40,
                     Place::At({0.5f, 1.0f}, {0.0f, -785.0f}, {900.0f, 100.0f}))
      ->SetBold(false);

  engine::Ref<engine::GameObject> rootRef = root;
  engine::Ref<engine::GameObject> settingsRef = &settingsRoot;
  // Shared by the close button and Escape, so both ways out do the same. The panel is hidden
  // before the settings return, so the two are not shown together.
  auto back = [rootRef, settingsRef] {
    if (rootRef) rootRef->SetActive(false);
    if (settingsRef) settingsRef->SetActive(true);
  };
  engine::Button* close = MenuWidgets::PanelButton(
      scene, card, "Voicing Close", Locale::Text("voicing.close"), "art/icon_back.svg",
      Place::At({0.5f, 0.0f}, {0.0f, 100.0f}, {420.0f, 110.0f}), 52);
  close->AddListener(back);
  close->SetDefaultAction(true);
  open->AddListener([rootRef, settingsRef] {
    if (settingsRef) settingsRef->SetActive(false);
    if (rootRef) rootRef->SetActive(true);
  });
  root->AddComponent<EscapeKey>()->onEscape = back;
  // Hidden last, once everything is built. The opening button activates it again, which leads
  // through `OnEnable` to fresh values from the store.
  root->SetActive(false);
  return {open, root};
}

void VoicingPanel::OnEnable() {
  ShowStored();
}

void VoicingPanel::Store(Switch which, bool on) {
  switch (which) {
    case ON:
      PrefsManager::SetVoicing(on);
      break;
    case DETAILS:
      PrefsManager::SetVoicingDetails(on);
      break;
    case CHANGES:
      PrefsManager::SetVoicingChanges(on);
      break;
    case HINTS:
      PrefsManager::SetVoicingHints(on);
      break;
    // The count of the switches, not a switch, so there is nothing to store.
    case SWITCHES:
      break;
  }
}

void VoicingPanel::ShowStored() {
  // In the order of the enum. A new switch needs its value here too: a missing one would be filled
  // with false and always be shown as off.
  const bool stored[SWITCHES] = {PrefsManager::Voicing(), PrefsManager::VoicingDetails(),
                                 PrefsManager::VoicingChanges(), PrefsManager::VoicingHints()};
  // Set without notifying, or showing the stored values would call `Store` and write them straight
  // back.
  for (int i = 0; i < SWITCHES; ++i)
    if (switches_[i]) switches_[i]->SetIsOnWithoutNotify(stored[i]);
  const int percent = PrefsManager::VoicingRate();
  if (rate_) rate_->SetValueWithoutNotify(float(percent));
  // The slider's listener was not told of the new value, so the label has to be set by hand.
  ShowRate(percent);
}

void VoicingPanel::ShowRate(int percent) {
  if (rateLabel_) rateLabel_->SetText(Locale::Format("voicing.rate", percent));
}

}  // namespace glacium
