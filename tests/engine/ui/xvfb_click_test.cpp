// End to end in a real X window: a virtual X server, the engine's windowed path, and xdotool
// moving the pointer to a button and clicking it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/input/input_subsystem.h"
#include "engine/input/sdl_event_source.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_subsystem.h"
#include "tests/engine/child_process.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

namespace ts = testing_support;
using Clock = std::chrono::steady_clock;

constexpr auto TIME_LIMIT = std::chrono::seconds(10);

// The X client libraries that SDL loads for its X11 video keep a little memory each and are
// unloaded again at SDL_Quit, after which their allocations cannot be named in a suppression;
// sanitizer builds pause the leak checker while this test's real window exists.
class LeakCheckPause {
 public:
#if defined(__SANITIZE_ADDRESS__)
  LeakCheckPause() { __lsan_disable(); }
  ~LeakCheckPause() { __lsan_enable(); }
#endif
};

bool DisplayFree(int display) {
  return !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display)) &&
         !std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock");
}

class XServer {
 public:
  XServer() {
    for (int d = 90; d < 190 && pid_ < 0; ++d) {
      if (!DisplayFree(d)) continue;
      pid_ = ts::Spawn(
          {"Xvfb", ":" + std::to_string(d), "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
      display_ = d;
    }
  }
  ~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    ts::Wait(pid_);
  }
  /// Waits until the server's socket exists.
  bool Ready() const {
    auto socket = "/tmp/.X11-unix/X" + std::to_string(display_);
    for (auto start = Clock::now(); Clock::now() - start < TIME_LIMIT;) {
      if (pid_ > 0 && std::filesystem::exists(socket)) return true;
      SDL_Delay(50);
    }
    return false;
  }
  std::string display() const { return ":" + std::to_string(display_); }

 private:
  pid_t pid_ = -1;
  int display_ = -1;
};

TEST(XvfbClick, XdotoolClickReachesTheButton) {
  if (!ts::OnPath("Xvfb") || !ts::OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing";
  XServer server;
  ASSERT_TRUE(server.Ready()) << "the virtual X server did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  // Keeps SDL off the session bus and the GPU driver, whose libraries keep memory to the end
  // of the process (the leak checker would count it); neither matters to a click.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  [[maybe_unused]] LeakCheckPause pause;
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    Window::Settings settings;
    settings.title = "GlaciumClickTest";
    settings.width = 640;
    settings.height = 360;
    settings.vsync = false;
    std::string error;
    auto window = Window::Create(settings, &error);
    ASSERT_TRUE(window) << error;
    ts::UiScene ui;
    ui.engine().AddSubsystem(std::make_unique<InputSubsystem>());
    ui.engine().AddSubsystem(std::make_unique<SdlEventSource>(*window));
    ui.engine().AddSubsystem(std::make_unique<UiSubsystem>(*window));
    int clicks = 0;
    Button* button = ui.Add<Button>("Play", {760, 390, 400, 300});
    button->AddListener([&] { ++clicks; });

    // Window pixels, top-left origin, of the button's centre.
    Vector2 centre = button->rectTransform()->screenRect().center();
    float toLogical = float(window->logicalWidth()) / float(window->width());
    std::string x = std::to_string(int(centre.x * toLogical));
    std::string y = std::to_string(int((float(window->height()) - centre.y) * toLogical));

    pid_t xdotool = -1;
    auto start = Clock::now();
    auto lastTry = start - std::chrono::seconds(5);
    while (clicks == 0 && Clock::now() - start < TIME_LIMIT) {
      ui.engine().RunFrame(1.0 / 60);
      SDL_RenderPresent(window->renderer());
      SDL_Delay(10);
      if (xdotool > 0 && waitpid(xdotool, nullptr, WNOHANG) == xdotool) xdotool = -1;
      // Try again now and then: the window may not be mapped at the first attempt.
      if (xdotool < 0 && Clock::now() - lastTry > std::chrono::milliseconds(1500)) {
        lastTry = Clock::now();
        xdotool = ts::Spawn({"xdotool", "search", "--sync", "--name", settings.title, "mousemove",
                             "--window", "%1", x, y, "sleep", "0.2", "click", "1"});
      }
    }
    if (xdotool > 0) {
      kill(xdotool, SIGTERM);
      ts::Wait(xdotool);
    }
    EXPECT_EQ(clicks, 1);
  }
  SDL_Quit();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, nullptr, SDL_HINT_OVERRIDE);
}

}  // namespace
}  // namespace engine
