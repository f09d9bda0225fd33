/*
 * Runs a pond as a cycle driven by its temperature and one threshold. Warmth fills it, a full pond
 * opens its moulin and drains, and cold freezes a filling or draining pond at its present level.
 * `SetCurrentTemperature` only stores the value and passes it to the moulin; `Update` acts on it.
 * The fill amount survives freezing, so a thawed pond goes on from where it stopped.
 */
#include "duckdrop/ice_dip.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace glacium {

const char* IceDip::TriggerName(DipState state) {
  switch (state) {
    case DipState::EMPTY:
      return "Empty";
    case DipState::FILLING:
      return "Filling";
    case DipState::DRAINING:
      return "Draining";
    case DipState::FROZEN:
      return "Frozen";
  }
  return "";
}

const char* IceDip::StateName(DipState state) {
  switch (state) {
    case DipState::EMPTY:
      return "EMPTY";
    case DipState::FILLING:
      return "FILLING";
    case DipState::DRAINING:
      return "DRAINING";
    case DipState::FROZEN:
      return "FROZEN";
  }
  return "";
}

Moulin* IceDip::RequireMoulin() {
  if (Moulin* moulin = linkedMoulin.Get()) return moulin;
  // An authoring fault: the pond goes on without a shaft rather than take the game down.
  if (!reportedNoMoulin)
    engine::Log::Error("ICE DIP: '{0}' has no linked moulin", gameObject().name());
  // One report per pond is enough, since the temperature is passed on every frame of unpaused
  // play.
  reportedNoMoulin = true;
  return nullptr;
}

void IceDip::SetCurrentTemperature(float value) {
  currentTemperature = value;
  if (Moulin* moulin = RequireMoulin()) moulin->SetCurrentTemperature(value);
}

void IceDip::ResetIceDip() {
  ChangeState(DipState::EMPTY);
  currentFillAmount = 0.0f;
  currentTemperature = 0.0f;
  if (Moulin* moulin = linkedMoulin.Get()) moulin->ResetMoulin();
}

void IceDip::ChangeState(DipState newState) {
  if (animationController) animationController->SetTrigger(TriggerName(newState));
  // Draining opens the moulin, and `Thaw` later reads the open moulin to tell that the pond should
  // drain rather than fill.
  if (newState == DipState::DRAINING)
    if (Moulin* moulin = RequireMoulin()) moulin->ChangeState(MoulinState::OPEN);
  currentState = newState;
}

void IceDip::WriteFillAmount() {
  if (animationController) animationController->SetFloat(FILL_AMOUNT, currentFillAmount);
}

void IceDip::Fill(float dt) {
  // With a `fillRate` of 0.25 per second, an empty pond is full after 4 seconds.
  currentFillAmount += fillRate * dt;
  WriteFillAmount();  // before the clamp, so the animation may see a little over 1
  // Full is tested before cold: a pond that fills up in a cold frame turns to DRAINING first and,
  // if it is still cold, freezes in the next `Drain`.
  if (currentFillAmount >= 1.0f) {
    currentFillAmount = 1.0f;
    ChangeState(DipState::DRAINING);
  } else if (currentTemperature < minTempThreshold) {
    ChangeState(DipState::FROZEN);
  }
}

void IceDip::Drain(float dt) {
  currentFillAmount -= drainRate * dt;
  WriteFillAmount();
  if (currentFillAmount <= 0.0f) {
    currentFillAmount = 0.0f;
    ChangeState(DipState::EMPTY);
    // The freeze has to happen here, because `Update` never freezes a pond that is already EMPTY;
    // it only waits for warmth.
    if (currentTemperature < minTempThreshold) ChangeState(DipState::FROZEN);
  } else if (currentTemperature < minTempThreshold) {
    ChangeState(DipState::FROZEN);
  }
}

void IceDip::Thaw() {
  // Strictly above: with a threshold of 0.5, a temperature of exactly 0.5 leaves a frozen pond
  // frozen, although it starts an empty one filling.
  if (!(currentTemperature > minTempThreshold)) return;
  Moulin* moulin = linkedMoulin.Get();
  bool open = moulin && moulin->CurrentState() == MoulinState::OPEN;
  ChangeState(open ? DipState::DRAINING : DipState::FILLING);
}

void IceDip::Update() {
  float dt = engine::Time::deltaTime();
  switch (currentState) {
    case DipState::EMPTY:
      if (currentTemperature >= minTempThreshold) ChangeState(DipState::FILLING);
      break;
    case DipState::FILLING:
      Fill(dt);
      break;
    case DipState::DRAINING:
      Drain(dt);
      break;
    case DipState::FROZEN:
      Thaw();
      break;
  }
  ShowDebug();
}

void IceDip::ShowDebug() {
  if (!DEBUG_text) return;
  // The fill is shown as a whole percentage of at least two digits: 0.07 reads "[07%]".
  DEBUG_text->SetText(fmt::format("{0}\n[{1:02}%]", StateName(currentState),
                                  std::lround(currentFillAmount * 100.0f)));
}

}  // namespace glacium
