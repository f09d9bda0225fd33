#include "engine/input/sdl_event_source.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/window.h"

namespace engine {

namespace {
// A script line cannot hold a key name with a comment sign or none at all; such keys are
// left out, so a window run and its record stay alike.
bool Writable(const std::string& key) {
  return !key.empty() && key.find('#') == std::string::npos;
}
}  // namespace

SdlEventSource::SdlEventSource(Window& window, ScriptRecorder* recorder)
    : window_(window), player_(window, recorder, "window") {}

void SdlEventSource::PollInput() {
  Uint32 now = SDL_GetTicks();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Take(event, now);
  PlayDue();
}

void SdlEventSource::Handle(const SDL_Event& event) {
  Take(event, SDL_GetTicks());
  PlayDue();
}

void SdlEventSource::Take(const SDL_Event& event, Uint32 now) {
  if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F11)
    window_.ToggleFullscreen();
  if (event.type == SDL_DROPFILE) {
    // A drop is no timed input: it goes to the frame reading it, and is never recorded.
    if (event.drop.file) Input::FileDropped(event.drop.file);
    SDL_free(event.drop.file);
    return;
  }
  std::optional<Script::Event> taken = Translate(event);
  if (!taken) return;
  // The clock of the frame reading it, moved back by the event's age within the game frames of
  // this drawn frame, and never before an event taken earlier.
  double frame = Time::realtimeAsDouble();
  double end = std::max(displayFrameEnd_, frame);
  double age = now >= event.common.timestamp ? double(now - event.common.timestamp) / 1000.0 : 0.0;
  taken->time = std::max(std::clamp(end - age, frame, end), lastStamp_);
  lastStamp_ = taken->time;
  waiting_.push_back(std::move(*taken));
}

void SdlEventSource::PlayDue() {
  while (!waiting_.empty() && waiting_.front().time <= Time::realtimeAsDouble() + 1e-9) {
    player_.Play(waiting_.front());
    waiting_.pop_front();
  }
}

std::optional<Script::Event> SdlEventSource::Translate(const SDL_Event& event) const {
  using Verb = Script::Verb;
  Script::Event e;
  switch (event.type) {
    case SDL_QUIT:
      e.verb = Verb::QUIT;
      return e;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) return std::nullopt;
      e.verb = event.type == SDL_KEYDOWN ? Verb::KEY_DOWN : Verb::KEY_UP;
      e.argument = SDL_GetKeyName(event.key.keysym.sym);
      if (!Writable(e.argument)) return std::nullopt;
      return e;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      e.verb = Verb::MOUSE_MOVE;
      e.x = float(event.motion.x);
      e.y = float(event.motion.y);
      return e;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The game reads the primary button only.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
      e.verb = event.type == SDL_MOUSEBUTTONDOWN ? Verb::MOUSE_DOWN : Verb::MOUSE_UP;
      e.x = float(event.button.x);
      e.y = float(event.button.y);
      return e;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      e.verb = event.type == SDL_FINGERDOWN     ? Verb::TOUCH_DOWN
               : event.type == SDL_FINGERMOTION ? Verb::TOUCH_MOVE
                                                : Verb::TOUCH_UP;
      e.id = int(event.tfinger.fingerId);
      // Finger coordinates are 0..1 of the window.
      e.x = event.tfinger.x * float(window_.logicalWidth());
      e.y = event.tfinger.y * float(window_.logicalHeight());
      return e;
    default:
      return std::nullopt;
  }
}

}  // namespace engine
