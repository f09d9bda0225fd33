#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/bezier_spline.h"

namespace glacium {

/// Open or closed shaft of a moulin.
enum class MoulinState : std::int32_t { CLOSED = 0, OPEN = 1 };

/// The shaft that drains a melt pond: opened by its pond when the pond starts draining, it closes
/// by itself once the temperature falls below `closingTemperature` (never while the mini-game is
/// paused). A falling duck follows its spline from the pond down into the ice.
class Moulin : public engine::Component {
 public:
  /// Receives the triggers "Closed" and "Open"; optional.
  engine::Ref<engine::Animator> animationController;
  MoulinState currentState = MoulinState::CLOSED;
  /// Below this temperature an open moulin closes.
  float closingTemperature = 0.3f;
  /// World units per second a falling duck moves down the spline.
  float splineMovementSpeed = 1.0f;
  /// From the pond (start) down to where a falling duck is finished (end).
  std::shared_ptr<const engine::BezierSpline> moulinSpline;
  /// The last temperature handed on by the pond.
  float currentTemperature = 0.0f;

  float CurrentTemperature() const { return currentTemperature; }
  void SetCurrentTemperature(float value) { currentTemperature = value; }
  MoulinState CurrentState() const { return currentState; }
  /// The shaft's path; null when none is authored.
  const engine::BezierSpline* Spline() const { return moulinSpline.get(); }

  /// Closed, with temperature 0.
  void ResetMoulin();
  /// Fires the new state's trigger (also for the state it is in) and stores it.
  void ChangeState(MoulinState newState);
  /// The state's name as its trigger spells it.
  static const char* TriggerName(MoulinState state);

  /// Closes an open moulin that has cooled below its closing temperature, unless paused.
  void Update() override;
};

}  // namespace glacium
