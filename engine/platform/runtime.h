#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/script.h"

namespace engine {

class ScriptRecorder;
class SdlEventSource;
class Window;

/// Brings up SDL, the window (or the headless target) and every engine part, and runs frames.
/// Game frames are always `Engine::GAME_FRAME_SECONDS` long. In a window (and a browser) the
/// real time that has passed decides how many run before each picture is drawn; headless, a
/// virtual clock draws a picture every `frameDt`. Either way the same input at the same times
/// plays the same game. A run ends at its frame or time limit or at a quit.
class Runtime {
 public:
  struct Options {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::optional<long long> frames;
    std::optional<double> seconds;
    double frameDt = 1.0 / 60.0;              // headless: time between drawn pictures
    bool softwareRenderer = false;            // a window drawn by the software renderer
    std::string windowClass;                  // the desktop's name for the window, if any
    std::string windowIcon;                   // asset picture of the window, if any
    std::string screenshotPath;               // written from the last frame
    std::optional<Script> script;             // input of a headless run
    std::optional<std::uint32_t> monkeySeed;  // random input of a headless soak run
    ScriptRecorder* recorder = nullptr;       // writes the input played; outlives the run
  };
  /// Game frames run at most for one drawn frame; a stall beyond them is dropped, so a slow
  /// machine plays slower instead of falling ever further behind.
  static constexpr int MAX_GAME_FRAMES_PER_DRAW = 5;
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
  /// Runs frames until the run ends; returns the number of game frames run. In a browser the
  /// page runs game frames each time it draws, after this has returned 0: the runtime must then
  /// live on past main.
  long long Run();

 private:
  /// Game frames the run may have in all; -1 without a limit.
  long long FrameLimit() const;
  /// Runs one game frame, drawn or not; false once the run has ended.
  bool RunGameFrame(bool draw);
  /// Adds real time to what is owed and returns the game frames to run for it.
  int GameFramesOwed(double seconds);
  /// Runs the game frames owed for `seconds` of real time and draws the last; false once the
  /// run has ended.
  bool RunDisplayFrame(double seconds);
  long long RunHeadless();
  long long RunWindowed();
  void Finish();
#ifdef __EMSCRIPTEN__
  void RunBrowserFrame();
  std::uint64_t browserPrevious_ = 0;
#endif

  Options options_;
  bool sdlStarted_ = false;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
  SdlEventSource* sdlEvents_ = nullptr;  // owned by the engine
  long long frame_ = 0;
  double owed_ = 0.0;  // real time not yet run as game frames
};

}  // namespace engine
