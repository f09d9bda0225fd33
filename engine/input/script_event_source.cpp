/*
 * Plays a time-ordered script into the engine's input. Each poll first lets go of a press left by
 * an earlier click, then applies the events that have come due, moving an index that only goes
 * forward. Pointer events pass through a conversion to screen pixels, while a click takes its
 * position from a widget's rectangle.
 */
#include "engine/input/script_event_source.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/window.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ScriptEventSource::ScriptEventSource(Window& window, Script script)
    : window_(window), script_(std::move(script)) {}

void ScriptEventSource::PollInput() {
  // Releasing before new events run keeps a click's press and release in separate polls, so the
  // button is seen held in between.
  if (releaseClick_) {
    Input::MouseUp(0);
    releaseClick_ = false;
  }
  const auto& events = script_.events();
  // Real (in headless runs virtual) time, so a script can still press Resume while paused.
  while (next_ < events.size() && events[next_].time <= Time::realtimeAsDouble() + 1e-9)
    Apply(events[next_++]);
}

// Scales by the ratio of the window's size to its logical size, then flips y. With 1600 x 1200
// over a logical 800 x 600, (100, 50) becomes (200, 1100).
Vector2 ScriptEventSource::ToScreen(float x, float y) const {
  float sx = float(window_.width()) / float(std::max(1, window_.logicalWidth()));
  float sy = float(window_.height()) / float(std::max(1, window_.logicalHeight()));
  return {x * sx, float(window_.height()) - y * sy};
}

void ScriptEventSource::Apply(const Script::Event& event) {
  using Verb = Script::Verb;
  Vector2 at = ToScreen(event.x, event.y);
  switch (event.verb) {
    case Verb::MOUSE_DOWN:
      // The pointer moves first so the press lands at the event's position.
      Input::MouseMove(at);
      Input::MouseDown(0);
      break;
    case Verb::MOUSE_MOVE:
      Input::MouseMove(at);
      break;
    case Verb::MOUSE_UP:
      Input::MouseMove(at);
      Input::MouseUp(0);
      break;
    case Verb::TOUCH_DOWN:
      Input::TouchDown(event.id, at);
      break;
    case Verb::TOUCH_MOVE:
      Input::TouchMove(event.id, at);
      break;
    case Verb::TOUCH_UP:
      Input::TouchUp(event.id, at);
      break;
    case Verb::KEY_DOWN:
      Input::KeyDown(event.argument);
      break;
    case Verb::KEY_UP:
      Input::KeyUp(event.argument);
      break;
    case Verb::CLICK:
      Click(event);
      break;
    case Verb::SCREENSHOT:
      window_.RequestScreenshot(event.argument);
      break;
    case Verb::QUIT:
      Application::Quit();
      break;
  }
}

void ScriptEventSource::Click(const Script::Event& event) {
  GameObject* object = GameObject::Find(event.argument);
  RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  if (!rect) {
    // A missing widget is logged and playback goes on with the next event.
    Log::Error("{0}:{1}: click {2}: no widget of that name is on the screen", script_.name(),
               event.line, event.argument);
    return;
  }
  Input::MouseMove(rect->screenRect().center());
  Input::MouseDown(0);
  releaseClick_ = true;
}

}  // namespace engine
