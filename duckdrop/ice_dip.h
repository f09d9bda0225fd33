#pragma once

#include <cstdint>

#include "duckdrop/moulin.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace glacium {

/// What a melt pond is doing.
enum class DipState : std::int32_t { EMPTY = 0, FILLING = 1, DRAINING = 2, FROZEN = 3 };

/// One melt pond in a dip of the ice. The temperature it is handed decides each frame whether it
/// fills (at or above `minTempThreshold`), drains through its moulin once full, or freezes where
/// it is (below the threshold). It does not look at the pause flag: a paused pond keeps filling
/// or draining under the last temperature it was given.
class IceDip : public engine::Component {
 public:
  /// Name of the float parameter that gets the fill amount.
  static constexpr const char* FILL_AMOUNT = "Fill Amount";

  /// Receives "Empty", "Filling", "Draining", "Frozen" and "Fill Amount"; optional.
  engine::Ref<engine::Animator> animationController;
  DipState currentState = DipState::EMPTY;
  /// The moulin that drains this pond; every pond needs one.
  engine::Ref<Moulin> linkedMoulin;
  /// At or above it an empty pond fills; below it a filling or draining pond freezes; above it a
  /// frozen pond thaws.
  float minTempThreshold = 0.5f;
  /// Fill fraction gained per second while filling.
  float fillRate = 0.1f;
  /// Fill fraction lost per second while draining.
  float drainRate = 0.1f;
  /// 0 empty, 1 full.
  float currentFillAmount = 0.0f;
  /// The last temperature handed to the pond.
  float currentTemperature = 0.0f;
  /// Shows the state and fill when set; optional.
  engine::Ref<engine::Text> DEBUG_text;

  float CurrentTemperature() const { return currentTemperature; }
  /// Stores the temperature in the pond and in its moulin.
  void SetCurrentTemperature(float value);
  Moulin* LinkedMoulin() const { return linkedMoulin.Get(); }
  DipState CurrentState() const { return currentState; }

  /// Empty, fill 0, temperature 0, and its moulin reset.
  void ResetIceDip();
  /// Fires the new state's trigger (also for the state it is in) and stores it; draining opens
  /// the moulin.
  void ChangeState(DipState newState);
  /// The state's name as its trigger spells it.
  static const char* TriggerName(DipState state);
  /// The enumerator's name, as the debug read-out shows it.
  static const char* StateName(DipState state);

  /// The state rule of one frame, then the debug read-out.
  void Update() override;

 private:
  void Fill(float dt);
  void Drain(float dt);
  void Thaw();
  /// The moulin, or null after one error line naming this pond.
  Moulin* RequireMoulin();
  void WriteFillAmount();
  void ShowDebug();

  bool reportedNoMoulin = false;
};

}  // namespace glacium
