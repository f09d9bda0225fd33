#pragma once

#include <SDL.h>

#include <deque>
#include <optional>

#include "engine/core/subsystem.h"
#include "engine/input/script.h"
#include "engine/input/script_event_player.h"

namespace engine {

class ScriptRecorder;
class Window;

/// Reads SDL's events in a window and feeds `Input`: fingers as touches, the primary mouse
/// button and motion, keys. Closing the window quits, F11 toggles fullscreen. SDL's mouse
/// events made up from touches (and touches made up from the mouse) are skipped, so one press
/// counts once.
///
/// Each event is given the time on the run's clock at which it happened and applies in the
/// first game frame whose clock has reached it, as a script line does; it goes through the same
/// `ScriptEventPlayer` as a script, so a recorded window run plays alike headless.
class SdlEventSource : public Subsystem {
 public:
  explicit SdlEventSource(Window& window, ScriptRecorder* recorder = nullptr);
  /// The game frames about to run for one drawn frame end with the clock at `lastFrameTime`;
  /// events that arrive meanwhile are spread over them by their age. Without it (tests that run
  /// frames themselves) each event applies in the frame that reads it.
  void BeginDisplayFrame(double lastFrameTime) { displayFrameEnd_ = lastFrameTime; }
  /// Reads SDL's queue and applies the events due in this frame.
  void PollInput() override;
  /// Takes one event as if it had just been read, and applies what is due (tests feed it).
  void Handle(const SDL_Event& event);

 private:
  /// The event as a script line would give it; none for events the game does not read.
  std::optional<Script::Event> Translate(const SDL_Event& event) const;
  void Take(const SDL_Event& event, Uint32 now);
  void PlayDue();

  Window& window_;
  ScriptEventPlayer player_;
  std::deque<Script::Event> waiting_;
  double displayFrameEnd_ = 0.0;
  double lastStamp_ = 0.0;
};

}  // namespace engine
