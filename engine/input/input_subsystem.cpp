/*
 * Clears input state on construction, then turns it over at each poll.
 */
#include "engine/input/input_subsystem.h"

#include "engine/input/input.h"

namespace engine {

InputSubsystem::InputSubsystem() {
  Input::Reset();
}

void InputSubsystem::PollInput() {
  Input::BeginFrame();
}

}  // namespace engine
