/*
 * Feeds the global Input state by two routes, SDL events through SdlEventSource and script text
 * through ScriptEventSource, and checks what a game would read back. The SDL tests turn the frame
 * over with Input::BeginFrame before the source applies its events. The script tests run a whole
 * engine in fixed steps and watch through a component or a button listener. Touch phases are noted
 * as one letter per frame, so a whole gesture compares as a short string.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_subsystem.h"
#include "engine/input/script.h"
#include "engine/input/script_event_source.h"
#include "engine/input/sdl_event_source.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_subsystem.h"
#include "tests/engine/headless_window.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// What the first touch looked like in each frame: a phase letter, or '-' for no touch.
std::string Phases(const std::vector<std::string>& frames) {
  std::string all;
  for (const auto& f : frames) all += f;
  return all;
}

std::string FirstTouch() {
  if (Input::touchCount() == 0) return "-";
  switch (Input::GetTouch(0).phase) {
    case TouchPhase::BEGAN:
      return "B";
    case TouchPhase::MOVED:
      return "M";
    case TouchPhase::STATIONARY:
      return "S";
    case TouchPhase::ENDED:
      return "E";
    case TouchPhase::CANCELED:
      return "C";
  }
  return "?";
}

// Input is global and outlives a test, so SetUp resets it; otherwise a finger or button left down
// by one test would show up in the next.
class SdlInputTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    window = testing_support::HeadlessWindow(800, 600);
    ASSERT_TRUE(window);
    source = std::make_unique<SdlEventSource>(*window);
    Input::Reset();
  }
  void TearDown() override {
    // The source was built on the window, so it goes first, and the window goes before SDL shuts
    // down.
    source.reset();
    window.reset();
    SDL_Quit();
  }
  // SDL gives finger positions as fractions of the window, so x and y run from 0 to 1 and are not
  // pixels. Passing SDL_MOUSE_TOUCHID as the device marks a finger that SDL made from the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // Unlike a finger's, x and y are window pixels counted from the top left. SDL_TOUCH_MOUSEID as
  // which marks a click that SDL made from a finger.
  static SDL_Event Button(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // One frame: turn Input over, then apply the events.
  std::string Frame(const std::vector<SDL_Event>& events) {
    Input::BeginFrame();
    for (const auto& e : events) source->Handle(e);
    // An empty event list still turns the frame over, which is how BEGAN becomes STATIONARY and an
    // ended touch goes away.
    return FirstTouch();
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<SdlEventSource> source;
};

TEST_F(SdlInputTest, FingerPhasesFrameByFrame) {
  std::vector<std::string> seen;
  // On the 800 x 600 window, 0.25 across is pixel 200, and 0.25 down is 150 from the top, so 450
  // from the bottom.
  seen.push_back(Frame({Finger(SDL_FINGERDOWN, 42, 0.25f, 0.25f)}));
  EXPECT_EQ(Input::GetTouch(0).fingerId, 42);
  // Normalised, top-left origin -> pixels, bottom-left origin.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 450));
  seen.push_back(Frame({}));
  seen.push_back(Frame({Finger(SDL_FINGERMOTION, 42, 0.5f, 0.25f)}));
  // The finger went from 0.25 to 0.5 of 800 pixels, so from 200 to 400, with y unchanged.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(200, 0));
  seen.push_back(Frame({}));
  seen.push_back(Frame({Finger(SDL_FINGERUP, 42, 0.5f, 0.25f)}));
  seen.push_back(Frame({}));
  EXPECT_EQ(Phases(seen), "BSMSE-");
}

TEST_F(SdlInputTest, TapWithinOneFrameIsStillSeenAsBeganThenEnded) {
  std::vector<std::string> seen;
  seen.push_back(
      Frame({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERUP, 1, 0.1f, 0.1f)}));
  // No event arrives in this frame; the release was held back from the one before, so a game that
  // looks once per frame cannot miss the press.
  seen.push_back(Frame({}));
  seen.push_back(Frame({}));
  EXPECT_EQ(Phases(seen), "BE-");
}

TEST_F(SdlInputTest, TwoFingersKeepTheirOwnIds) {
  Frame({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)});
  Frame({Finger(SDL_FINGERUP, 1, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 2, 0.8f, 0.9f)});
  // The lifted finger keeps index 0 for the frame in which it shows ENDED, so both touches still
  // count.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::MOVED);
  Frame({});
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger 2 has moved from index 1 to 0, so a finger has to be followed by its fingerId and not
  // by its index.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(SdlInputTest, SyntheticEventsDoNotCountTwice) {
  // SDL's mouse made up from a finger, and its finger made up from the mouse.
  Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
         Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 400, 300)});
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frame({Button(SDL_MOUSEBUTTONDOWN, 0, 100, 100),
         Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)});
  // The real click counts, with its y turned over to 600 - 100 = 500. The finger made from it is
  // dropped, so the one touch is still finger 1 from the frame before.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 500, 0));
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(SdlInputTest, MouseAndKeysDownHeldUp) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  Frame({Button(SDL_MOUSEBUTTONDOWN, 0, 10, 10), key});
  EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyDown("Space") && Input::GetKey("space"));
  // The same event becomes the release, but is sent only after an empty frame, in which the down
  // flags must clear while the held state stays.
  key.type = SDL_KEYUP;
  Frame({});
  EXPECT_FALSE(Input::GetMouseButtonDown(0) || Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetMouseButton(0) && Input::GetKey("Space"));
  Frame({Button(SDL_MOUSEBUTTONUP, 0, 10, 10), key});
  EXPECT_TRUE(Input::GetMouseButtonUp(0) && !Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp("Space") && !Input::GetKey("Space"));
}

TEST_F(SdlInputTest, FilesDroppedOnTheWindowAreSeenForTheFrameTheyArriveIn) {
  auto Drop = [](const char* path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(path);  // the source frees it, as SDL's own events want
    return e;
  };
  Frame({Drop("/home/ada/one.json"), Drop("/home/ada/two words.json")});
  EXPECT_EQ(Input::droppedFiles(),
            (std::vector<std::string>{"/home/ada/one.json", "/home/ada/two words.json"}));
  SDL_Event empty{};
  empty.type = SDL_DROPFILE;  // a drop of text or of nothing carries no file
  Frame({empty});
  // The frame before had two paths, so an empty list shows both that paths last one frame and that
  // a null file adds none.
  EXPECT_TRUE(Input::droppedFiles().empty());
}

TEST_F(SdlInputTest, PolledEventsFromTheQueueReachInput) {
  SDL_Event down = Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  // SDL_PushEvent copies the event into SDL's queue and returns 1 on success. PollInput must then
  // fetch it itself, whereas Frame hands events straight to Handle.
  ASSERT_EQ(SDL_PushEvent(&down), 1);
  Input::BeginFrame();
  source->PollInput();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
}

// A component that writes down the first touch's phase in every Update.
class PhaseRecorder : public Component {
 public:
  explicit PhaseRecorder(std::vector<std::string>& seen) : seen_(seen) {}
  void Update() override { seen_.push_back(FirstTouch()); }

 private:
  std::vector<std::string>& seen_;
};

class ScriptInputTest : public testing::Test {
 protected:
  void SetUp() override {
    window = testing_support::HeadlessWindow(800, 600);
    ASSERT_TRUE(window);
  }
  void Play(const std::string& text, testing_support::UiScene& ui) {
    std::string error;
    auto script = Script::Parse(text, "test.txt", &error);
    ASSERT_TRUE(script) << error;
    // The order follows the data: Input's own subsystem, the script that feeds it, then the UI
    // that reads it.
    ui.engine().AddSubsystem(std::make_unique<InputSubsystem>());
    ui.engine().AddSubsystem(std::make_unique<ScriptEventSource>(*window, *script));
    ui.engine().AddSubsystem(std::make_unique<UiSubsystem>(*window));
  }
  std::unique_ptr<Window> window;
};

TEST_F(ScriptInputTest, TouchPhasesFollowTheScriptClock) {
  testing_support::UiScene ui;
  Play(
      "# a finger down, moved, lifted\n"
      "0.1 touch-down 1 100 100\n"
      "0.3 touch-move 1 150 100\n"
      "0.4 touch-up 1 150 100\n",
      ui);
  std::vector<std::string> seen;
  ui.engine().activeScene().CreateGameObject("Recorder")->AddComponent<PhaseRecorder>(seen);
  // The clock reads 0.1 to 0.6 over these frames. The press lands in the first, nothing is due at
  // 0.2, the move lands in the third and the lift in the fourth, which leaves two frames without a
  // touch.
  for (int i = 0; i < 6; ++i) ui.engine().RunFrame(0.1);
  EXPECT_EQ(Phases(seen), "BSME--");
}

TEST_F(ScriptInputTest, ClickPressesTheNamedWidgetsCentre) {
  testing_support::UiScene ui;
  Play("0.05 click Play\n", ui);
  int clicks = 0;
  // The button is made after the script was parsed, so the name in the click line has to be looked
  // up while the script plays.
  ui.Add<Button>("Play", {1500, 100, 300, 150})->AddListener([&] { ++clicks; });
  for (int i = 0; i < 4; ++i) ui.engine().RunFrame(0.05);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptInputTest, MouseCoordinatesAreTopLeftWindowPixels) {
  testing_support::UiScene ui;
  // A button in the top-left corner of the screen, where window pixels start.
  Play("0 mouse-down 20 20\n0.05 mouse-up 20 20\n", ui);
  int clicks = 0;
  auto* button = ui.Add<Button>("Corner", {0, 0, 200, 200});
  // Anchor and pivot (0, 1) mean top left with y up, which puts the button where window pixel (0,
  // 0) lies. If the script's y were counted from the bottom, (20, 20) would miss it.
  button->gameObject().GetComponent<RectTransform>()->SetAnchors({0, 1});
  button->gameObject().GetComponent<RectTransform>()->SetPivot({0, 1});
  button->AddListener([&] { ++clicks; });
  // Both lines are due by the first frame's clock of 0.05, so this is a tap within one frame, and
  // its release shows in the second.
  for (int i = 0; i < 3; ++i) ui.engine().RunFrame(0.05);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
