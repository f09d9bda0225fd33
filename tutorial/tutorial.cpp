/*
 * Turns step definitions into a queue and walks through it one message at a time. `Init` pairs
 * each step with a check and shows the first; `Update` runs the current step's check, and once it
 * passes, or a click step has been ignored too long, `TriggerNextEvent` moves on. The checks
 * compare the driver's rates and the score with stored baselines, or use up the click flag, so a
 * check that returns true has also changed state. The baselines must be fresh before a sequence's
 * first check, which `Init` sees to.
 */
#include "tutorial/tutorial.h"

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "locale/locale.h"

namespace glacium {

engine::Ref<Tutorial> Tutorial::instance;

Tutorial* Tutorial::Instance() {
  return instance.Get();
}

void Tutorial::Awake() {
  instance = this;
  events.clear();
  // Without a driver the rate checks return false, so rate steps wait.
  glaciumSystem = GetComponent<GlaciumSystem>();
  ShowSkipButton(false);
}

void Tutorial::OnEnable() {
  // Enabling again keeps the old baselines, so a rate changed while this was off still counts as a
  // change.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  SetCurrentVariables();
}

void Tutorial::Update() {
  if (!currentTutorialEvent) return;
  shownFor_ += engine::Time::deltaTime();
  // Needs a message on screen: the last step stays in `currentTutorialEvent` after the end, and a
  // click step there would otherwise time out again on every frame.
  const bool ignored = currentMessage && WaitsForClick(currentTutorialEvent->dismissType) &&
                       shownFor_ >= clickStepTimeout;
  if (currentTutorialEvent->dismissCheck() || ignored) TriggerNextEvent();
}

void Tutorial::Init(const std::vector<TutorialDefinition>& tutorials) {
  // The level start has just copied the level's rates into the driver: taken as they were when
  // this was first enabled, the baselines would count that copy as the player's change and end
  // the first rate step before anyone touched a control.
  SetCurrentVariables();
  // Whether a step uses its touch text is settled here, when it is queued; the key becomes words
  // only in `ShowTutorial`.
  for (const TutorialDefinition& definition : tutorials) {
    const bool touch = useTouchMessages && !definition.touchMessage.empty();
    events.emplace_back(touch ? definition.touchMessage : definition.message, definition.location,
                        DismissCheckFor(definition.dismissEvent), definition.dismissEvent);
  }
  if (events.empty()) return;
  // Moved out first, because `pop_front` destroys the element.
  TutorialEvent first = std::move(events.front());
  events.pop_front();
  ShowTutorial(first);
  ShowSkipButton(true);
}

// A step whose message can't be built still becomes current and waits for its check, but the
// timeout can't end it.
void Tutorial::ShowTutorial(const TutorialEvent& tutorialEvent) {
  engine::Transform* parent = messageParent ? &messageParent->transform() : nullptr;
  engine::GameObject* copy = engine::Instantiate(messageTemplate, {}, 0.0f, parent);
  UITutorialMessage* message = copy ? copy->GetComponent<UITutorialMessage>() : nullptr;
  if (message) {
    copy->SetActive(true);
    message->SetMessage(Locale::Text(tutorialEvent.message), tutorialEvent.screenLocation);
  }
  // A press on an earlier step's arrow is no answer to this one: it would end it unread.
  hasClicked = false;
  shownFor_ = 0.0f;
  if (message) message->ShowNextControl(WaitsForClick(tutorialEvent.dismissType));
  currentMessage = message;
  currentTutorialEvent = tutorialEvent;
  if (engine::GameObject* hand = HandFor(tutorialEvent.dismissType)) hand->SetActive(true);
}

void Tutorial::TriggerNextEvent() {
  if (currentMessage) engine::Destroy(&currentMessage->gameObject());
  currentMessage = nullptr;
  if (!events.empty()) {
    TutorialEvent next = std::move(events.front());
    events.pop_front();
    ShowTutorial(next);
    return;
  }
  engine::Log::Info("TUTORIAL: All steps done");
  if (skipButton) {
    ShowSkipButton(false);
    HideHands();
  }
}

void Tutorial::SkipTutorials() {
  if (currentMessage) engine::Destroy(&currentMessage->gameObject());
  currentMessage = nullptr;
  events.clear();
  HideHands();
  // Nothing is left to skip; a control that stays would look broken.
  ShowSkipButton(false);
}

void Tutorial::OnClick() {
  hasClicked = true;
}

// Uses the click up, so one click ends one step at most.
bool Tutorial::HasClicked() {
  if (!hasClicked) return false;
  hasClicked = false;
  return true;
}

// The comparison is exact: 3.0 to 3.001 counts. Moving the baseline makes each change count once.
// The hand has to go here, since `TriggerNextEvent` touches no hand while steps are left.
bool Tutorial::RateChanged(float rate, float& baseline,
                           const engine::Ref<engine::GameObject>& hand) {
  if (rate == baseline) return false;
  baseline = rate;
  if (hand) hand->SetActive(false);
  return true;
}

bool Tutorial::InputVolumeChanged() {
  return glaciumSystem &&
         RateChanged(glaciumSystem->currentInputVolumeRate, currentInputVolume, iceChangeHand);
}

bool Tutorial::MeltRateChanged() {
  return glaciumSystem &&
         RateChanged(glaciumSystem->currentMeltRate, currentMeltRate, meltRateHand);
}

bool Tutorial::SurfaceMeltRateChanged() {
  return glaciumSystem && RateChanged(glaciumSystem->currentSurfaceMeltRate, currentSurfaceMeltRate,
                                      surfaceMeltRateHand);
}

bool Tutorial::ScoreChanged() {
  std::optional<std::int32_t> score = Score();
  // Any difference counts, a lower score included.
  if (!score || *score == currentScore) return false;
  currentScore = *score;
  return true;
}

void Tutorial::SetCurrentVariables() {
  hasClicked = false;
  if (glaciumSystem) {
    currentInputVolume = glaciumSystem->currentInputVolumeRate;
    currentMeltRate = glaciumSystem->currentMeltRate;
    currentSurfaceMeltRate = glaciumSystem->currentSurfaceMeltRate;
  }
  if (std::optional<std::int32_t> score = Score()) currentScore = *score;
}

std::optional<std::int32_t> Tutorial::Score() const {
  // Calling an empty `std::function` would throw.
  if (!readScore) return std::nullopt;
  return readScore();
}

std::function<bool()> Tutorial::DismissCheckFor(TutorialDismiss dismiss) {
  // The check travels inside the event and its copies, so it holds a `Ref` it can test before the
  // call instead of a bare `this`.
  engine::Ref<Tutorial> self(this);
  auto bound = [self](bool (Tutorial::*test)()) {
    return [self, test] { return self && (self.Get()->*test)(); };
  };
  // There is no default case: a value outside the enum, such as 9, falls past the switch to the
  // click check.
  switch (dismiss) {
    case TutorialDismiss::ON_ICE_CHANGE:
      return bound(&Tutorial::InputVolumeChanged);
    case TutorialDismiss::ON_TEMPERATURE_CHANGE:
      return bound(&Tutorial::MeltRateChanged);
    case TutorialDismiss::ON_POINT_CHANGE:
      return bound(&Tutorial::ScoreChanged);
    case TutorialDismiss::ON_SURFACE_TEMPERATURE_CHANGE:
      return bound(&Tutorial::SurfaceMeltRateChanged);
    case TutorialDismiss::ON_CLICK:
      break;
  }
  return bound(&Tutorial::HasClicked);
}

// Has to agree with `DismissCheckFor`: the arrow and the timeout follow this answer, so a new kind
// with its own check must be added to both.
bool Tutorial::WaitsForClick(TutorialDismiss dismiss) {
  switch (dismiss) {
    case TutorialDismiss::ON_ICE_CHANGE:
    case TutorialDismiss::ON_TEMPERATURE_CHANGE:
    case TutorialDismiss::ON_POINT_CHANGE:
    case TutorialDismiss::ON_SURFACE_TEMPERATURE_CHANGE:
      return false;
    case TutorialDismiss::ON_CLICK:
      break;
  }
  return true;
}

// Score steps point at no control, so they show no hand.
engine::GameObject* Tutorial::HandFor(TutorialDismiss dismiss) const {
  switch (dismiss) {
    case TutorialDismiss::ON_ICE_CHANGE:
      return iceChangeHand.Get();
    case TutorialDismiss::ON_TEMPERATURE_CHANGE:
      return meltRateHand.Get();
    case TutorialDismiss::ON_SURFACE_TEMPERATURE_CHANGE:
      return surfaceMeltRateHand.Get();
    case TutorialDismiss::ON_CLICK:
    case TutorialDismiss::ON_POINT_CHANGE:
      break;
  }
  return nullptr;
}

void Tutorial::HideHands() {
  for (const auto& hand : {iceChangeHand, meltRateHand, surfaceMeltRateHand})
    if (hand) hand->SetActive(false);
}

void Tutorial::ShowSkipButton(bool shown) {
  if (skipButton) skipButton->gameObject().SetActive(shown);
}

}  // namespace glacium
