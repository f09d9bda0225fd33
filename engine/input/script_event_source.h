#pragma once

#include <optional>

#include "engine/core/subsystem.h"
#include "engine/core/vector2.h"
#include "engine/input/script.h"

namespace engine {

class Window;

/// Plays a script into `Input` in headless runs: each frame applies every event whose time the
/// game clock has reached. `click NAME` presses at the centre of that object's widget in one
/// frame and releases in the next.
class ScriptEventSource : public Subsystem {
 public:
  ScriptEventSource(Window& window, Script script);
  void PollInput() override;

 private:
  void Apply(const Script::Event& event);
  void Click(const Script::Event& event);
  /// Window pixels (top-left origin) to screen pixels (bottom-left origin).
  Vector2 ToScreen(float x, float y) const;

  Window& window_;
  Script script_;
  size_t next_ = 0;
  bool releaseClick_ = false;
};

}  // namespace engine
