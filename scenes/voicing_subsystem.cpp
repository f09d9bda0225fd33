/*
 * Chooses what is spoken and passes it to `voicing_`. Texts from the narrator are pushed in
 * through `Narrated`, while focus, the summary key and the tutorial's hint are polled in
 * `AfterLateUpdate`. The last focus and hint are remembered, so that an unchanged state is not
 * spoken again on every pass, and `OnSceneUnloaded` clears that memory. `Say` gets true as its
 * last argument for focus and the summary key, and false for what is narrated or hinted.
 */
#include "scenes/voicing_subsystem.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "presentation/control_descriptions.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_narrator.h"
#include "tutorial/tutorial.h"

namespace glacium {

namespace {

/// The narrator of the scene shown now, or null.
const SceneNarrator* ActiveNarrator() {
  for (const auto& object : engine::SceneManager::GetActiveScene().objects()) {
    if (const auto* narrator = object->GetComponent<SceneNarrator>()) return narrator;
  }
  return nullptr;
}

}  // namespace

void VoicingSubsystem::Narrated(std::string_view kind, const std::string& text) {
  if (kind == SceneNarrator::ALERT) {
    voicing_.Say(Voicing::Part::CHANGES, text, false);
  } else if (kind == SceneNarrator::SUMMARY && !summarySaid_) {
    // Later summaries come every few seconds; spoken, they would drown everything else, so
    // they are heard on demand instead.
    summarySaid_ = true;
    voicing_.Say(Voicing::Part::DETAILS, text, false);
  }
}

// Prefers the written description found by the object's name, spoken as "name. help". Otherwise it
// takes the text of a caption within the object, and gives an empty string if there is none.
std::string VoicingSubsystem::Describe(const engine::GameObject& object) {
  if (std::optional<ControlDescriptions::Description> described =
          ControlDescriptions::Of(object.name()))
    return described->name + ". " + described->help;
  const engine::Text* caption = object.GetComponentInChildren<engine::Text>();
  return caption ? caption->text() : std::string();
}

void VoicingSubsystem::AfterLateUpdate() {
  VoiceFocus();
  VoiceSummaryKey();
  VoiceHint();
  ShowNotice();
}

// Lets the next scene speak its first summary, and a hint or focus even if it equals the last one
// voiced here.
void VoicingSubsystem::OnSceneUnloaded() {
  voicedFocus_ = nullptr;
  voicedHint_.clear();
  summarySaid_ = false;
}

void VoicingSubsystem::VoiceFocus() {
  const engine::EventSystem* events = engine::EventSystem::Current();
  // Focus that isn't shown counts as none. That also resets the memory, so a control is described
  // again when its focus comes back into view.
  engine::Selectable* focused = events && events->focusVisible() ? events->focused() : nullptr;
  if (voicedFocus_ == focused) return;
  voicedFocus_ = focused;
  if (focused) voicing_.Say(Voicing::Part::DETAILS, Describe(focused->gameObject()), true);
}

void VoicingSubsystem::VoiceSummaryKey() {
  if (!engine::Input::GetKeyDown(SUMMARY_KEY)) return;
  std::string words;
  if (const SceneNarrator* narrator = ActiveNarrator()) words = narrator->Summary();
  const engine::EventSystem* events = engine::EventSystem::Current();
  // Falls back to the focused control when the scene has no summary; unlike in `VoiceFocus`, the
  // focus need not be visible.
  if (words.empty() && events && events->focused())
    words = Describe(events->focused()->gameObject());
  voicing_.Say(Voicing::Part::DETAILS, words, true);
}

void VoicingSubsystem::VoiceHint() {
  const Tutorial* tutorial = Tutorial::Instance();
  const UITutorialMessage* message = tutorial ? tutorial->currentMessage.Get() : nullptr;
  const std::string hint = message && message->text ? message->text->text() : std::string();
  // When a hint goes away the empty text is remembered, and passed on, too; the same hint shown
  // again later is therefore spoken again.
  if (hint == voicedHint_) return;
  voicedHint_ = hint;
  voicing_.Say(Voicing::Part::HINTS, hint, false);
}

void VoicingSubsystem::ShowNotice() {
  // While a notice is up no other is taken, so the next one waits in `voicing_`. Unscaled time
  // lets the notice run out even when the game's time is stopped.
  if (notice_) {
    noticeLeft_ -= engine::Time::unscaledDeltaTime();
    if (noticeLeft_ <= 0.0f) engine::Destroy(notice_.Get());
    return;
  }
  std::optional<std::string> words = voicing_.TakeUnavailableNotice();
  if (!words) return;
  using Place = MenuWidgets::Place;
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  engine::GameObject* canvas = scene.CreateGameObject("Voicing Notice");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(NOTICE_CANVAS_ORDER);
  engine::GameObject* panel =
      MenuWidgets::Panel(scene, canvas, "Voicing Notice Panel",
                         Place::At({0.5f, 0.0f}, {0.0f, 90.0f}, {1400.0f, 110.0f}));
  MenuWidgets::Label(scene, panel, "Voicing Notice Text", *words, 40, Place::Fill(10.0f));
  // The canvas is the root of the notice, so destroying it takes the panel and the text with it.
  notice_ = canvas;
  noticeLeft_ = NOTICE_SECONDS;
}

}  // namespace glacium
