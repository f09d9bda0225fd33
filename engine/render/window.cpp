/*
 * Opens either a desktop window or, when headless, an off-screen surface, and keeps one SDL
 * renderer drawing to it. `Create` hands out a window only once it has a renderer, so the other
 * methods use `renderer_` without checking it, while `window_` stays null when headless. `Present`
 * ends a frame, first writing the screenshots queued for it. A generation counter shared by all
 * windows moves whenever a renderer is made or destroyed, which is how `Texture2D` knows its SDL
 * texture is gone.
 */
#include "engine/render/window.h"

#include <SDL_image.h>

#include "engine/core/bounded_file.h"
#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const Settings& settings, std::string* error) {
  std::unique_ptr<Window> window(new Window());
  if (settings.headless) {
    window->surface_ = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (window->surface_) window->renderer_ = SDL_CreateSoftwareRenderer(window->surface_);
  } else {
    // SDL reads this hint as each texture is created, so it is set before there is a renderer to
    // make them; "1" means linear scaling.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (window->window_ && !settings.softwareRenderer) {
      Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
      if (settings.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
      window->renderer_ = SDL_CreateRenderer(window->window_, -1, rendererFlags);
    }
    // Machines without a GPU driver still get a picture.
    if (window->window_ && !window->renderer_)
      window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (window->window_ && !settings.icon.empty()) window->SetIcon(settings.icon);
  }
  if (!window->renderer_) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    // Returning here destroys the half-built window, and its destructor frees whatever was already
    // created.
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(window->renderer_, SDL_BLENDMODE_BLEND);
  ++rendererGeneration_;
  current_ = window.get();
  return window;
}

void Window::SetIcon(const std::string& asset) {
  // Large enough for a dock; the desktop scales it down where it shows less.
  constexpr int ICON_SIDE = 128;
  BoundedFile::Resolved resolved = AssetFolder::Resolve(asset);
  BoundedFile::Contents contents;
  if (resolved.problem.empty())
    contents = BoundedFile::Read(resolved.path, BoundedFile::MAX_ASSET_BYTES);
  SDL_Surface* picture = nullptr;
  if (contents.bytes) {
    // The stream reads straight from `contents` without copying, so those bytes must outlive it.
    SDL_RWops* file = SDL_RWFromConstMem(contents.bytes->data(), int(contents.bytes->size()));
    picture = file ? IMG_LoadSizedSVG_RW(file, ICON_SIDE, ICON_SIDE) : nullptr;
    if (file) SDL_RWclose(file);
  }
  if (!picture) {
    std::string problem = !resolved.problem.empty()   ? resolved.problem
                          : !contents.problem.empty() ? contents.problem
                                                      : std::string(IMG_GetError());
    Log::Error("Window icon {0}: {1}", AssetFolder::Path(asset), problem);
    return;
  }
  SDL_SetWindowIcon(window_, picture);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(picture);
}

Window::~Window() {
  // Destroying the renderer frees every texture made for it.
  if (renderer_) {
    // The renderer goes before the surface or window it draws to. Raising the generation
    // afterwards keeps textures that outlive it from destroying their SDL texture a second time.
    SDL_DestroyRenderer(renderer_);
    ++rendererGeneration_;
  }
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  // A window created later may already be the current one, and it stays so.
  if (current_ == this) current_ = nullptr;
}

// In renderer pixels, not window units: on a high-DPI screen at scale 2, a window 800 units wide
// gives 1600 here and 800 from `logicalWidth`.
int Window::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

int Window::logicalWidth() const {
  if (!window_) return width();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::logicalHeight() const {
  if (!window_) return height();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

void Window::Present() {
  // Read before presenting: after it the back buffer's contents are undefined.
  for (const std::string& path : screenshotRequests_) SaveScreenshot(path);
  screenshotRequests_.clear();
  SDL_RenderPresent(renderer_);
}

bool Window::SaveScreenshot(const std::string& path) const {
  int w = width();
  int h = height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    Log::Error("Screenshot {0} not written: {1}", path, SDL_GetError());
    return false;
  }
  // The PNG is written only if the pixels were read back, in the same ARGB8888 layout as the
  // surface.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error("Screenshot {0} not written: {1}", path, SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

void Window::ToggleFullscreen() {
  if (!window_) return;
  // This flag includes the bit of `SDL_WINDOW_FULLSCREEN`, so either kind of fullscreen counts and
  // is left by passing 0.
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
