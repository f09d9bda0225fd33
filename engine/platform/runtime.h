#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/script.h"

namespace engine {

class Window;

/// Brings up SDL, the window (or the headless target) and every engine part, and runs frames:
/// in a window on the real clock until the player quits, headless on a virtual clock with a
/// fixed frame time until the frame or time limit or a quit.
class Runtime {
 public:
  struct Options {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::optional<long long> frames;
    std::optional<double> seconds;
    double frameDt = 1.0 / 60.0;              // headless frame time
    bool softwareRenderer = false;            // a window drawn by the software renderer
    std::string screenshotPath;               // written from the last frame
    std::optional<Script> script;             // input of a headless run
    std::optional<std::uint32_t> monkeySeed;  // random input of a headless soak run
  };
  /// Headless runs without a limit stop after this much virtual time.
  static constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;

  explicit Runtime(Options options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Opens everything; false with `error` set when the platform refuses.
  bool Open(std::string* error);
  Engine& engine() { return *engine_; }
  Window& window() { return *window_; }
  /// Runs frames until the run ends; returns the number of frames run. In a browser the page
  /// runs a frame each time it draws, and this does not return.
  long long Run();

 private:
  bool LastFrame(long long frame, double elapsed) const;
  long long RunHeadless();
  long long RunWindowed();
#ifdef __EMSCRIPTEN__
  void RunBrowserFrame();
  std::uint64_t browserPrevious_ = 0;
#endif

  Options options_;
  bool sdlStarted_ = false;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine
