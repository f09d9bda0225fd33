#include "engine/input/input_subsystem.h"

#include "engine/input/input.h"
#include "engine/platform/file_exchange.h"

namespace engine {

InputSubsystem::InputSubsystem() {
  Input::Reset();
}

void InputSubsystem::PollInput() {
  Input::BeginFrame();
  // A file picked in a browser reaches the game as a drop does on the desktop.
  if (std::optional<std::string> picked = FileExchange::TakePicked())
    Input::FileDropped(std::move(*picked));
}

}  // namespace engine
