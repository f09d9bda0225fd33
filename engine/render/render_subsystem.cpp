#include "engine/render/render_subsystem.h"

#include "engine/render/window.h"

namespace engine {

void RenderSubsystem::Render() {
  SDL_Renderer* renderer = window_.renderer();
  SDL_SetRenderDrawColor(renderer, 120, 170, 220, 255);
  SDL_RenderClear(renderer);
  window_.Present();
}

}  // namespace engine
