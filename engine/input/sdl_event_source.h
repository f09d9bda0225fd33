#pragma once

#include <SDL.h>

#include "engine/core/subsystem.h"
#include "engine/core/vector2.h"

namespace engine {

class Window;

/// Reads SDL's events at the start of every frame in a window and feeds `Input`: fingers as
/// touches, mouse buttons and motion, keys. Closing the window quits, F11 toggles fullscreen.
/// SDL's mouse events made up from touches (and touches made up from the mouse) are skipped, so
/// one press counts once.
class SdlEventSource : public Subsystem {
 public:
  explicit SdlEventSource(Window& window) : window_(window) {}
  void PollInput() override;
  /// Applies one event (the poll calls it for each; tests feed it directly).
  void Handle(const SDL_Event& event);

 private:
  /// Window pixels (top-left origin, SDL's event units) to screen pixels (bottom-left origin).
  Vector2 ToScreen(float x, float y) const;

  Window& window_;
};

}  // namespace engine
