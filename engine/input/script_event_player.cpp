/*
 * Carries out script events one at a time: pointer, touch and key verbs become calls on Input,
 * while screenshots go to the window and a quit to the application. Play first hands the event to
 * the recorder as it came, then converts its position for the verbs that have one. A click looks
 * up its target by name when it is played.
 */
#include "engine/input/script_event_player.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/script_recorder.h"
#include "engine/platform/application.h"
#include "engine/render/window.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ScriptEventPlayer::ScriptEventPlayer(Window& window, ScriptRecorder* recorder, std::string source)
    : window_(window), recorder_(recorder), source_(std::move(source)) {}

Vector2 ScriptEventPlayer::ToScreen(float x, float y) const {
  // With a logical size of 400 x 300 and 800 x 600 real pixels, (100, 50) becomes (200, 500). The
  // lower limit of 1 avoids dividing by zero.
  float sx = float(window_.width()) / float(std::max(1, window_.logicalWidth()));
  float sy = float(window_.height()) / float(std::max(1, window_.logicalHeight()));
  return {x * sx, float(window_.height()) - y * sy};
}

void ScriptEventPlayer::Play(const Script::Event& event) {
  // Recorded before conversion, in window pixels, because a replay converts them again. The time
  // is the frame's clock, not the event's own.
  if (recorder_) recorder_->Write(event, Time::realtimeAsDouble());
  using Verb = Script::Verb;
  Vector2 at = ToScreen(event.x, event.y);
  switch (event.verb) {
    case Verb::MOUSE_DOWN:
      // Moving first puts the press at the event's position; otherwise it would land wherever the
      // pointer was last.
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

void ScriptEventPlayer::Click(const Script::Event& event) {
  GameObject* object = GameObject::Find(event.argument);
  RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  if (!rect) {
    Log::Error("{0}:{1}: click {2}: no widget of that name is on the screen", source_, event.line,
               event.argument);
    return;
  }
  Input::MouseMove(rect->screenRect().center());
  Input::MouseDown(0);
  // Input holds a release back to the frame after its press.
  Input::MouseUp(0);
}

}  // namespace engine
