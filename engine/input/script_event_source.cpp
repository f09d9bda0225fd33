#include "engine/input/script_event_source.h"

#include "engine/core/time.h"

namespace engine {

ScriptEventSource::ScriptEventSource(Window& window, Script script, ScriptRecorder* recorder)
    : script_(std::move(script)), player_(window, recorder, script_.name()) {}

void ScriptEventSource::PollInput() {
  const auto& events = script_.events();
  // Real (in headless runs virtual) time, so a script can still press Resume while paused.
  while (next_ < events.size() && events[next_].time <= Time::realtimeAsDouble() + 1e-9)
    player_.Play(events[next_++]);
}

}  // namespace engine
