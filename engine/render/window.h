#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The surface the game draws on: a resizable, high-DPI aware SDL window with a renderer, or in
/// headless runs an offscreen surface with the software renderer. Screenshots read either.
class Window {
 public:
  struct Settings {
    std::string title = "Glacium";
    int width = 1280;
    int height = 720;
    bool headless = false;
    bool vsync = true;
    /// In a window: draw with SDL's software renderer even where a GPU one is offered. Headless
    /// targets always draw in software.
    bool softwareRenderer = false;
    /// In a window: the picture (an SVG of the asset folder) the desktop shows for it;
    /// none when empty. A picture that cannot be read leaves the desktop's default, logged.
    std::string icon;
  };

  /// Opens the window (or the offscreen target); null and `error` set when that fails.
  static std::unique_ptr<Window> Create(const Settings& settings, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The window made last and not yet closed, or null.
  static Window* Current() { return current_; }
  /// Changes whenever a renderer is made or destroyed; textures made for an older one are gone.
  static unsigned rendererGeneration() { return rendererGeneration_; }

  SDL_Renderer* renderer() const { return renderer_; }
  /// Drawable size in pixels (larger than the window's size on high-DPI screens).
  int width() const;
  int height() const;
  /// Window size in the units of SDL's mouse and touch events.
  int logicalWidth() const;
  int logicalHeight() const;
  bool headless() const { return window_ == nullptr; }

  /// Shows what was drawn this frame, first writing any screenshots asked for in it.
  void Present();
  /// Asks for a screenshot of this frame as drawn, written just before it is shown.
  void RequestScreenshot(std::string path) { screenshotRequests_.push_back(std::move(path)); }
  /// Writes what the player sees now to a PNG file. False (and one log line) on failure.
  bool SaveScreenshot(const std::string& path) const;
  void ToggleFullscreen();

 private:
  Window() = default;
  void SetIcon(const std::string& asset);

  static inline Window* current_ = nullptr;
  static inline unsigned rendererGeneration_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the headless target
  SDL_Renderer* renderer_ = nullptr;
  std::vector<std::string> screenshotRequests_;
};

}  // namespace engine
