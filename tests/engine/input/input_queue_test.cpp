// Input keeps what it is fed in order: a press always shows for a frame, and quick taps on a
// slow machine (several events of one button in one frame) end in the state the player left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

/// One control as a test drives and reads it.
struct Control {
  const char* name;
  std::function<void()> press;
  std::function<void()> release;
  std::function<bool()> held, down, up;
};

std::vector<Control> Controls() {
  return {
      {"mouse button", [] { Input::MouseDown(0); }, [] { Input::MouseUp(0); },
       [] { return Input::GetMouseButton(0); }, [] { return Input::GetMouseButtonDown(0); },
       [] { return Input::GetMouseButtonUp(0); }},
      {"key", [] { Input::KeyDown("Space"); }, [] { Input::KeyUp("Space"); },
       [] { return Input::GetKey("Space"); }, [] { return Input::GetKeyDown("Space"); },
       [] { return Input::GetKeyUp("Space"); }},
  };
}

// "HDU": held, went down, went up this frame; '-' where not.
std::string Seen(const Control& c) {
  return std::string(c.held() ? "H" : "-") + (c.down() ? "D" : "-") + (c.up() ? "U" : "-");
}

TEST(InputQueue, QuickPressesAndReleasesEndAsThePlayerLeftThem) {
  struct Case {
    const char* what;
    std::vector<std::string> frames;  // per frame: d = press, u = release, in order
    std::vector<std::string> seen;
  } cases[] = {
      {"down, up, down in one frame stays held; the real release later counts",
       {"dud", "", "u", ""},
       {"HD-", "HDU", "--U", "---"}},
      {"a tap in one frame shows the press, then the release",
       {"du", "", ""},
       {"HD-", "--U", "---"}},
      {"two taps in one frame end released", {"dudu", "", "", ""}, {"HD-", "HDU", "--U", "---"}},
      {"release and press again in one frame while held", {"d", "ud", ""}, {"HD-", "HDU", "H--"}},
      {"a release with no press does nothing", {"u", "d", "", "u"}, {"---", "HD-", "H--", "--U"}},
  };
  for (const Control& control : Controls()) {
    for (const Case& c : cases) {
      Input::Reset();
      std::vector<std::string> seen;
      for (const std::string& frame : c.frames) {
        Input::BeginFrame();
        for (char event : frame) (event == 'd' ? control.press : control.release)();
        seen.push_back(Seen(control));
      }
      EXPECT_EQ(seen, c.seen) << control.name << ": " << c.what;
    }
  }
  Input::Reset();
}

TEST(InputQueue, AReleaseHeldBackDelaysOnlyItsOwnKey) {
  Input::Reset();
  Input::BeginFrame();
  Input::KeyDown("A");
  Input::KeyUp("A");
  Input::KeyDown("B");
  Input::KeyUp("B");
  Input::MouseDown(0);
  EXPECT_TRUE(Input::GetKeyDown("A") && Input::GetKeyDown("B"));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("A") && Input::GetKeyUp("B"));
  EXPECT_TRUE(Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0));
  Input::Reset();
}

TEST(InputQueue, AFingerDownUpDownInOneFrameEndsDown) {
  Input::Reset();
  std::string phases;
  auto frame = [&](const std::function<void()>& events) {
    Input::BeginFrame();
    events();
    phases += Input::touchCount() == 0 ? '-' : "BMSEC"[int(Input::GetTouch(0).phase)];
    phases += std::to_string(Input::touchCount());
  };
  frame([] {
    Input::TouchDown(3, {10, 10});
    Input::TouchUp(3, {10, 10});
    Input::TouchDown(3, {20, 20});
  });
  frame([] {});
  frame([] {});
  // Began; ended (and the new touch begun beside it); then the second touch, still down.
  EXPECT_EQ(phases, "B1E2S1");
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 20));
  Input::Reset();
}

}  // namespace
}  // namespace engine
