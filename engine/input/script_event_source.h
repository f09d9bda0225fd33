#pragma once

#include "engine/core/subsystem.h"
#include "engine/input/script.h"
#include "engine/input/script_event_player.h"

namespace engine {

class ScriptRecorder;
class Window;

/// Plays a script into `Input` in headless runs: each frame applies every event whose time the
/// run's clock has reached, through a `ScriptEventPlayer`.
class ScriptEventSource : public Subsystem {
 public:
  ScriptEventSource(Window& window, Script script, ScriptRecorder* recorder = nullptr);
  void PollInput() override;

 private:
  Script script_;
  ScriptEventPlayer player_;
  size_t next_ = 0;
};

}  // namespace engine
