#include "engine/input/sdl_event_source.h"

#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/render/window.h"

namespace engine {

void SdlEventSource::PollInput() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
      window_.ToggleFullscreen();
  }
}

}  // namespace engine
