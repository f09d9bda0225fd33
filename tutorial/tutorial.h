#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "simulation/glacium_system.h"
#include "tutorial/tutorial_definition.h"
#include "tutorial/tutorial_event.h"
#include "tutorial/ui_tutorial_message.h"

namespace glacium {

/// Shows a level's tutorial steps one at a time, each until its own condition: a click, a change
/// of one of the driver's three rates, or a change of the score. A pointing hand marks the control
/// a rate step is about. Sits on the driver's object; the one created last is `Instance`.
class Tutorial : public engine::Component {
 public:
  /// Builds one message; its object carries a `UITutorialMessage`.
  engine::Template messageTemplate;
  /// Where message copies go. Keep messages alone under it, so a new one is always drawn beneath
  /// the controls placed after it.
  engine::Ref<engine::GameObject> messageParent;
  /// Shown only while a sequence runs; optional.
  engine::Ref<engine::Button> skipButton;
  /// Point at the snowfall, ocean melt and surface melt controls; each optional.
  engine::Ref<engine::GameObject> iceChangeHand;
  engine::Ref<engine::GameObject> meltRateHand;
  engine::Ref<engine::GameObject> surfaceMeltRateHand;
  /// Steps not yet shown, in order.
  std::deque<TutorialEvent> events;
  /// The step shown now, or shown last.
  std::optional<TutorialEvent> currentTutorialEvent;
  /// The driver on this object: the source of the three rates.
  engine::Ref<GlaciumSystem> glaciumSystem;
  /// Reads the level's score for the point steps; given by whoever builds the level, which knows
  /// where the score is kept. Unset or empty, point steps wait.
  std::function<std::optional<std::int32_t>()> readScore;
  /// The message on screen.
  engine::Ref<UITutorialMessage> currentMessage;
  /// Seconds of play after which an unanswered click step goes by itself, so a message a child
  /// ignores does not cover the ice all level.
  float clickStepTimeout = 15.0f;
  /// The level is steered by the screen's quarters: steps show their touch message.
  bool useTouchMessages = false;
  /// A click not yet used by a click step.
  bool hasClicked = false;
  float currentInputVolume = 0.0f;
  float currentMeltRate = 0.0f;
  float currentSurfaceMeltRate = 0.0f;
  std::int32_t currentScore = 0;

  /// The sequencer created last, or null.
  static Tutorial* Instance();

  /// Becomes `Instance`, finds the driver and hides the skip control.
  void Awake() override;
  /// The first time only: takes the baselines.
  void OnEnable() override;
  /// Ends the current step once its test passes.
  void Update() override;

  /// Takes the baselines again, queues the steps after any already queued and shows the first.
  void Init(const std::vector<TutorialDefinition>& tutorials);
  /// Shows a step's message and the hand of its kind.
  void ShowTutorial(const TutorialEvent& tutorialEvent);
  /// Takes the current message away and shows the next step, or ends the sequence.
  void TriggerNextEvent();
  /// Drops the message, every step left and the skip control.
  void SkipTutorials();
  /// Registers a click for the click step shown now; a new step starts with none.
  void OnClick();

  bool HasClicked();
  bool InputVolumeChanged();
  bool MeltRateChanged();
  bool SurfaceMeltRateChanged();
  bool ScoreChanged();
  /// Takes the baselines from the driver and the score.
  void SetCurrentVariables();

 private:
  /// The test that ends a step of this kind; unknown kinds wait for a click.
  std::function<bool()> DismissCheckFor(TutorialDismiss dismiss);
  /// True for the kinds a click ends (unknown kinds included).
  static bool WaitsForClick(TutorialDismiss dismiss);
  /// The hand a step of this kind shows, or null.
  engine::GameObject* HandFor(TutorialDismiss dismiss) const;
  void HideHands();
  void ShowSkipButton(bool shown);
  /// True when `rate` moved off `baseline`; the baseline follows and the hand goes.
  static bool RateChanged(float rate, float& baseline, const engine::Ref<engine::GameObject>& hand);
  std::optional<std::int32_t> Score() const;

  static engine::Ref<Tutorial> instance;
  bool enabledOnce_ = false;
  // Game time the message on screen has been shown.
  float shownFor_ = 0.0f;
};

}  // namespace glacium
