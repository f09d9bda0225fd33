#include "engine/platform/runtime.h"

#include <SDL.h>
#include <SDL_image.h>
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
#include "engine/input/sdl_event_source.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/platform/application.h"
#include "engine/render/frame_presenter.h"
#include "engine/render/render_subsystem.h"
#include "engine/render/window.h"
#include "engine/ui/ui_subsystem.h"

namespace engine {

namespace {
// A window dragged or a laptop woken gives one huge frame; the game sees a short one instead.
constexpr double MAX_WINDOWED_FRAME = 0.25;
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
  settings.vsync = Application::targetFrameRate() < 0;
  window_ = Window::Create(settings, error);
  if (!window_) return false;
  engine_ = std::make_unique<Engine>();
  engine_->AddSubsystem(std::make_unique<InputSubsystem>());
  if (!options_.headless) engine_->AddSubsystem(std::make_unique<SdlEventSource>(*window_));
  if (options_.script)
    engine_->AddSubsystem(std::make_unique<ScriptEventSource>(*window_, *options_.script));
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

bool Runtime::LastFrame(long long frame, double elapsed) const {
  if (options_.frames) return frame + 1 >= *options_.frames;
  double limit = options_.seconds.value_or(options_.headless ? DEFAULT_HEADLESS_SECONDS : -1.0);
  if (limit < 0.0) return false;
  double dt = options_.headless ? options_.frameDt : 0.0;
  return elapsed + dt + 1e-9 >= limit;
}

long long Runtime::RunHeadless() {
  long long frame = 0;
  double elapsed = 0.0;
  bool last = false;
  while (!last && !Application::quitRequested()) {
    last = LastFrame(frame, elapsed);
    if (last && !options_.screenshotPath.empty())
      window_->RequestScreenshot(options_.screenshotPath);
    engine_->RunFrame(options_.frameDt);
    elapsed += options_.frameDt;
    ++frame;
  }
  // A scripted quit ends before the planned last frame; the offscreen target still holds it.
  if (!last && !options_.screenshotPath.empty()) window_->SaveScreenshot(options_.screenshotPath);
  return frame;
}

#ifdef __EMSCRIPTEN__
// The browser owns the loop: one frame per animation frame, then control goes back to the page.
// The call never returns, and the caller's stack stays as it is for the frames that follow.
long long Runtime::RunWindowed() {
  browserPrevious_ = SDL_GetPerformanceCounter();
  emscripten_set_main_loop_arg([](void* self) { static_cast<Runtime*>(self)->RunBrowserFrame(); },
                               this, 0, true);
  return 0;
}

void Runtime::RunBrowserFrame() {
  Uint64 now = SDL_GetPerformanceCounter();
  double dt = double(now - browserPrevious_) / double(SDL_GetPerformanceFrequency());
  browserPrevious_ = now;
  engine_->RunFrame(std::min(dt, MAX_WINDOWED_FRAME));
  if (Application::quitRequested()) emscripten_cancel_main_loop();
}
#else
long long Runtime::RunWindowed() {
  long long frame = 0;
  double elapsed = 0.0;
  Uint64 previous = SDL_GetPerformanceCounter();
  const double frequency = double(SDL_GetPerformanceFrequency());
  bool last = false;
  while (!last && !Application::quitRequested()) {
    last = LastFrame(frame, elapsed);
    if (last && !options_.screenshotPath.empty())
      window_->RequestScreenshot(options_.screenshotPath);
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::min(double(now - previous) / frequency, MAX_WINDOWED_FRAME);
    previous = now;
    engine_->RunFrame(dt);
    elapsed += dt;
    ++frame;
    int target = Application::targetFrameRate();
    if (target > 0) {
      double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
      double wait = 1.0 / target - spent;
      if (wait > 0.0) SDL_Delay(Uint32(wait * 1000.0));
    }
  }
  return frame;
}
#endif

}  // namespace engine
