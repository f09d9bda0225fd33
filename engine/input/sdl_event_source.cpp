/*
 * Drains SDL's queue on each poll and hands every event to one switch that translates it into
 * input calls. Mouse and finger positions share a conversion to screen pixels, and devices that
 * SDL imitates are filtered out by their id.
 */
#include "engine/input/sdl_event_source.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/window.h"

namespace engine {

namespace {
// SDL numbers mouse buttons from 1 (left, middle, right); Input's are primary, secondary, middle.
int ButtonIndex(Uint8 sdlButton) {
  // Buttons other than these three, such as side buttons, become -1 and are still passed on to
  // Input.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}
}  // namespace

void SdlEventSource::PollInput() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

Vector2 SdlEventSource::ToScreen(float x, float y) const {
  // The ratio turns logical units into pixels, 2 on a display with twice the density; the max
  // keeps a zero logical size from dividing by zero.
  float sx = float(window_.width()) / float(std::max(1, window_.logicalWidth()));
  float sy = float(window_.height()) / float(std::max(1, window_.logicalHeight()));
  return {x * sx, float(window_.height()) - y * sy};
}

void SdlEventSource::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_KEYDOWN:
      // SDL repeats key-down while a key is held; only the first one counts as a press.
      if (event.key.repeat) break;
      // F11 is not swallowed: Input gets the key as well.
      if (event.key.keysym.sym == SDLK_F11) window_.ToggleFullscreen();
      Input::KeyDown(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      Input::KeyUp(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        Input::MouseMove(ToScreen(float(event.motion.x), float(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // The button event carries its own position, so the press or release happens there even
      // without a preceding motion event.
      Input::MouseMove(ToScreen(float(event.button.x), float(event.button.y)));
      if (event.type == SDL_MOUSEBUTTONDOWN)
        Input::MouseDown(ButtonIndex(event.button.button));
      else
        Input::MouseUp(ButtonIndex(event.button.button));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // Finger coordinates are 0..1 of the window.
      Vector2 at = ToScreen(event.tfinger.x * float(window_.logicalWidth()),
                            event.tfinger.y * float(window_.logicalHeight()));
      // The id tells simultaneous fingers apart in the touch calls.
      int id = int(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) Input::TouchDown(id, at);
      if (event.type == SDL_FINGERMOTION) Input::TouchMove(id, at);
      if (event.type == SDL_FINGERUP) Input::TouchUp(id, at);
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
