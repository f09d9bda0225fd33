/*
 * Keeps a shaft open or closed and mirrors it to an optional animator; the frame update can close
 * it, while opening needs a ChangeState call.
 */
#include "duckdrop/moulin.h"

#include "duckdrop/duck_drop_director.h"

namespace glacium {

const char* Moulin::TriggerName(MoulinState state) {
  return state == MoulinState::OPEN ? "Open" : "Closed";
}

void Moulin::ResetMoulin() {
  ChangeState(MoulinState::CLOSED);
  currentTemperature = 0.0f;
}

void Moulin::ChangeState(MoulinState newState) {
  if (animationController) animationController->SetTrigger(TriggerName(newState));
  currentState = newState;
}

void Moulin::Update() {
  if (DuckDropDirector::IsPaused()) return;
  // At exactly the closing temperature, 0.3 by default, the shaft stays open.
  if (currentState == MoulinState::OPEN && currentTemperature < closingTemperature)
    ChangeState(MoulinState::CLOSED);
}

}  // namespace glacium
