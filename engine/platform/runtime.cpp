#include "engine/platform/runtime.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/anim/animator_subsystem.h"
#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/input/input_subsystem.h"
#include "engine/input/monkey_event_source.h"
#include "engine/input/script_event_source.h"
#include "engine/input/script_recorder.h"
#include "engine/input/sdl_event_source.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/platform/application.h"
#include "engine/render/frame_presenter.h"
#include "engine/render/render_subsystem.h"
#include "engine/render/window.h"
#include "engine/ui/ui_subsystem.h"

namespace engine {

namespace {
constexpr double GAME_FRAME = Engine::GAME_FRAME_SECONDS;
// Float clocks (0.05 = 0.0500000007...) must still give whole frames.
constexpr double FRAME_TOLERANCE = 1e-6;
// A display frame that comes a little early still runs its game frame (the time is paid back
// in the next), so a 60 Hz display that ticks unevenly does not alternate none and two.
constexpr double EARLY_SHARE = 0.25;
}  // namespace

Runtime::Runtime(Options options) : options_(std::move(options)) {}

Runtime::~Runtime() {
  engine_.reset();  // components may still use the window while they go
  window_.reset();
  AudioDevice::Close();
  if (sdlStarted_) {
    IMG_Quit();
    SDL_Quit();
  }
}

bool Runtime::Open(std::string* error) {
#ifdef __GLIBC__
  // Pictures are made and dropped in large blocks; kept as their own mappings they go back to
  // the system when freed, instead of staying in a heap that has grown to hold them.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  Application::SetHeadless(options_.headless);
  if (options_.headless) {
    // No display and no sound device: everything draws into memory.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  if (!options_.windowClass.empty()) {
    // Docks match a window to its desktop entry by this class (X11) or app id (Wayland). SDL
    // reads it from the environment when video starts; a value the user set wins.
    setenv("SDL_VIDEO_X11_WMCLASS", options_.windowClass.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.windowClass.c_str(), 0);
  }
  Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.headless ? 0 : SDL_INIT_VIDEO);
  if (SDL_Init(systems) != 0) {
    if (error) *error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  AudioDevice::Open();  // without sound the game still runs, silent
  Window::Settings settings;
  settings.width = options_.width;
  settings.height = options_.height;
  settings.headless = options_.headless;
  settings.softwareRenderer = options_.softwareRenderer;
  settings.icon = options_.windowIcon;
  settings.vsync = Application::targetFrameRate() < 0;
  window_ = Window::Create(settings, error);
  if (!window_) return false;
  engine_ = std::make_unique<Engine>();
  engine_->AddSubsystem(std::make_unique<InputSubsystem>());
  if (!options_.headless) {
    auto events = std::make_unique<SdlEventSource>(*window_, options_.recorder);
    sdlEvents_ = events.get();
    engine_->AddSubsystem(std::move(events));
  }
  if (options_.script)
    engine_->AddSubsystem(
        std::make_unique<ScriptEventSource>(*window_, *options_.script, options_.recorder));
  if (options_.monkeySeed)
    engine_->AddSubsystem(std::make_unique<MonkeyEventSource>(*window_, *options_.monkeySeed));
  engine_->AddSubsystem(std::make_unique<PhysicsSubsystem>());
  engine_->AddSubsystem(std::make_unique<AnimatorSubsystem>());
  engine_->AddSubsystem(std::make_unique<RenderSubsystem>(*window_));
  // The UI reads presses after every input source and draws over the world.
  engine_->AddSubsystem(std::make_unique<UiSubsystem>(*window_));
  // Presenting stays last: whatever draws over the world is added before it.
  engine_->AddSubsystem(std::make_unique<FramePresenter>(*window_));
  return true;
}

long long Runtime::Run() {
  return options_.headless ? RunHeadless() : RunWindowed();
}

long long Runtime::FrameLimit() const {
  if (options_.frames) return *options_.frames;
  double limit = options_.seconds.value_or(options_.headless ? DEFAULT_HEADLESS_SECONDS : -1.0);
  if (limit < 0.0) return -1;
  return std::max(1LL, (long long)std::ceil(limit / GAME_FRAME - FRAME_TOLERANCE));
}

bool Runtime::RunGameFrame(bool draw) {
  long long limit = FrameLimit();
  bool last = limit >= 0 && frame_ + 1 >= limit;
  if (last && !options_.screenshotPath.empty()) window_->RequestScreenshot(options_.screenshotPath);
  engine_->RunFrame(GAME_FRAME, draw || last);
  ++frame_;
  return !last && !Application::quitRequested();
}

int Runtime::GameFramesOwed(double seconds) {
  owed_ += seconds;
  int frames = int(std::floor(owed_ / GAME_FRAME + EARLY_SHARE));
  if (frames > MAX_GAME_FRAMES_PER_DRAW) {
    owed_ = 0.0;
    return MAX_GAME_FRAMES_PER_DRAW;
  }
  owed_ -= frames * GAME_FRAME;
  return std::max(frames, 0);
}

bool Runtime::RunDisplayFrame(double seconds) {
  int frames = GameFramesOwed(seconds);
  if (frames == 0) return true;
  // Events read during these frames are placed on the clock between their start and end.
  if (sdlEvents_) sdlEvents_->BeginDisplayFrame(Time::realtimeAsDouble() + frames * GAME_FRAME);
  for (int i = 0; i < frames; ++i)
    if (!RunGameFrame(i + 1 == frames)) return false;
  return true;
}

void Runtime::Finish() {
  if (options_.recorder) options_.recorder->Finish(Time::realtimeAsDouble());
}

long long Runtime::RunHeadless() {
  // The game frame whose clock first reaches the next picture's time draws it.
  long long pictures = 0;
  bool running = true;
  while (running) {
    double clock = double(frame_ + 1) * GAME_FRAME;
    auto due = (long long)std::floor(clock / options_.frameDt + FRAME_TOLERANCE);
    bool draw = due > pictures;
    pictures = due;
    running = RunGameFrame(draw);
  }
  // A quit ends before the planned last frame; the offscreen target holds the last picture.
  if (frame_ != FrameLimit() && !options_.screenshotPath.empty())
    window_->SaveScreenshot(options_.screenshotPath);
  Finish();
  return frame_;
}

#ifdef __EMSCRIPTEN__
// The browser owns the loop: the game frames owed at each animation frame, then control goes
// back to the page. The call returns at once and the frames run after main has returned, so the
// runtime must outlive main's frame.
long long Runtime::RunWindowed() {
  browserPrevious_ = SDL_GetPerformanceCounter();
  emscripten_set_main_loop_arg([](void* self) { static_cast<Runtime*>(self)->RunBrowserFrame(); },
                               this, 0, false);
  return 0;
}

void Runtime::RunBrowserFrame() {
  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = double(now - browserPrevious_) / double(SDL_GetPerformanceFrequency());
  browserPrevious_ = now;
  if (!RunDisplayFrame(seconds)) {
    Finish();
    emscripten_cancel_main_loop();
  }
}
#else
long long Runtime::RunWindowed() {
  Uint64 previous = SDL_GetPerformanceCounter();
  const double frequency = double(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    Uint64 now = SDL_GetPerformanceCounter();
    long long before = frame_;
    running = RunDisplayFrame(double(now - previous) / frequency);
    previous = now;
    int target = Application::targetFrameRate();
    double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
    // Nothing was due: wait for the next game frame instead of spinning.
    double wait = frame_ == before ? GAME_FRAME * (1.0 - EARLY_SHARE) - owed_
                  : target > 0     ? 1.0 / target - spent
                                   : 0.0;
    if (running && wait > 0.0) SDL_Delay(Uint32(wait * 1000.0));
  }
  Finish();
  return frame_;
}
#endif

}  // namespace engine
