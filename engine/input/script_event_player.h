#pragma once

#include <string>

#include "engine/core/vector2.h"
#include "engine/input/script.h"

namespace engine {

class ScriptRecorder;
class Window;

/// Applies script events to `Input` (and the window, for screenshots; the application, for a
/// quit) and hands each to the recorder, if any. Window events and script lines both go through
/// it, so a recorded window run and its replay feed the game alike.
class ScriptEventPlayer {
 public:
  /// `source` names the events' origin in log lines (a script file, "window").
  ScriptEventPlayer(Window& window, ScriptRecorder* recorder, std::string source);
  /// Applies one event in the current frame. `click NAME` presses at the centre of that
  /// object's widget and lets go; the release reaches the game in the next frame.
  void Play(const Script::Event& event);

 private:
  void Click(const Script::Event& event);
  /// Window pixels (top-left origin) to screen pixels (bottom-left origin).
  Vector2 ToScreen(float x, float y) const;

  Window& window_;
  ScriptRecorder* recorder_;
  std::string source_;
};

}  // namespace engine
