#pragma once

#include "engine/core/subsystem.h"

namespace engine {

class Window;

/// Reads SDL's events at the start of every frame in a window: closing it quits, F11 toggles
/// fullscreen.
class SdlEventSource : public Subsystem {
 public:
  explicit SdlEventSource(Window& window) : window_(window) {}
  void PollInput() override;

 private:
  Window& window_;
};

}  // namespace engine
