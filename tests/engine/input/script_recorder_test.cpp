// What a run plays is written as script lines that play the same again: events come back
// verb for verb, every time lands in the game frame it was written from, and window events
// given uneven times by their age feed the game frame by frame as their record does.
#include "engine/input/script_recorder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_subsystem.h"
#include "engine/input/script.h"
#include "engine/input/script_event_source.h"
#include "engine/input/sdl_event_source.h"
#include "tests/engine/headless_window.h"
#include "tests/own_temp_path.h"

namespace engine {
namespace {

TEST(ScriptRecord, EveryVerbIsWrittenAsItWasRead) {
  const char* lines[] = {
      "mouse-down 150 661",
      "mouse-move 400.5 661",
      "mouse-up 0 0",
      "touch-down 7 12.25 3",
      "touch-move 7 13 4",
      "touch-up 7 13 4",
      "key-down Left Shift",
      "key-up Space",
      "click Play Button",
      "screenshot out.png",
      "quit",
  };
  for (const char* line : lines) {
    std::string error;
    auto script = Script::Parse(std::string("1 ") + line + "\n", "r.txt", &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(Script::Format(script->events().at(0)), line);
  }
}

TEST(ScriptRecord, AWrittenTimeAppliesInTheFrameItWasWrittenFrom) {
  // The clock of whole 1/60 s frames, added up as the engine adds it.
  double clock = 0.0;
  for (int frame = 1; frame <= 2 * 60 * 60; ++frame) {
    clock += Engine::GAME_FRAME_SECONDS;
    std::string error;
    auto script = Script::Parse(Script::FormatTime(clock) + " quit\n", "t.txt", &error);
    ASSERT_TRUE(script) << error;
    double written = script->events().at(0).time;
    // It applies in the first frame whose clock has reached it: this one, not the one before.
    ASSERT_LE(written, clock + 1e-9) << frame;
    ASSERT_GT(written, clock - Engine::GAME_FRAME_SECONDS + 1e-9) << frame;
  }
}

TEST(ScriptRecord, TheFirstLineCarriesTheRunsFields) {
  std::string error;
  auto script =
      Script::Parse("# glacium-record version=1.0.0 seed=7 level=12\n0.5 quit\n", "r.txt", &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->recordFields().at("seed"), "7");
  EXPECT_EQ(script->recordFields().at("level"), "12");
  EXPECT_EQ(script->events().size(), 1u);

  struct Bad {
    const char* text;
    const char* error;
  } bad[] = {
      {"# glacium-record seed\n", "r.txt:1: \"seed\" is not a key=value field"},
      {"# glacium-record =3\n", "r.txt:1: \"=3\" is not a key=value field"},
      {"# glacium-record seed=1 seed=2\n", "r.txt:1: the field seed is given twice"},
  };
  for (const Bad& b : bad) {
    EXPECT_FALSE(Script::Parse(b.text, "r.txt", &error)) << b.text;
    EXPECT_EQ(error, b.error);
  }
  // Further down it is only a comment.
  script = Script::Parse("0 quit\n# glacium-record seed\n", "r.txt", &error);
  ASSERT_TRUE(script) << error;
  EXPECT_TRUE(script->recordFields().empty());
}

// Writes down, in every frame, what the game can read of the pointer, a key and a finger.
class InputProbe : public Component {
 public:
  explicit InputProbe(std::vector<std::string>& seen) : seen_(seen) {}
  void Update() override {
    Vector3 mouse = Input::mousePosition();
    std::ostringstream line;
    line << Input::GetMouseButton(0) << Input::GetMouseButtonDown(0) << Input::GetMouseButtonUp(0)
         << " " << mouse.x << "," << mouse.y << " " << Input::GetKey("Space")
         << Input::GetKeyDown("Space") << Input::GetKeyUp("Space") << " touches "
         << Input::touchCount();
    for (int i = 0; i < Input::touchCount(); ++i)
      line << " " << int(Input::GetTouch(i).phase) << "@" << Input::GetTouch(i).position.x;
    seen_.push_back(line.str());
  }

 private:
  std::vector<std::string>& seen_;
};

class WindowRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    window_ = testing_support::HeadlessWindow(640, 360);
    ASSERT_TRUE(window_);
    // Room on SDL's clock for the oldest event below.
    SDL_Delay(120);
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    window_.reset();
    SDL_Quit();
    std::filesystem::remove(path_);
  }

  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = SDLK_SPACE;
    return e;
  }
  static SDL_Event Finger(Uint32 type, float x) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 4;
    e.tfinger.x = x;
    e.tfinger.y = 0.5f;
    return e;
  }
  // Puts an event on SDL's queue as if it had arrived `ageMs` before now.
  static void Arrived(SDL_Event e, Uint32 ageMs) {
    e.common.timestamp = SDL_GetTicks() - ageMs;
    ASSERT_EQ(SDL_PeepEvents(&e, 1, SDL_ADDEVENT, 0, 0), 1);
  }

  std::unique_ptr<Window> window_;
  std::filesystem::path path_ = glacium::testing_support::OwnTempPath("window_record.txt");
};

TEST_F(WindowRecordTest, AWindowRunAtUnevenTimesPlaysFrameByFrameLikeItsRecord) {
  struct Shown {
    int gameFrames;                                    // run for this drawn frame
    std::vector<std::pair<SDL_Event, Uint32>> events;  // with their age in ms
  };
  const std::vector<Shown> shown = {
      {1, {{Motion(10, 10), 5}}},
      {3, {{Mouse(SDL_MOUSEBUTTONDOWN, 20, 30), 45}, {Motion(60, 30), 30}, {Key(SDL_KEYDOWN), 12}}},
      {2, {{Mouse(SDL_MOUSEBUTTONUP, 60, 30), 25}, {Mouse(SDL_MOUSEBUTTONDOWN, 61, 30), 24}}},
      {0, {{Key(SDL_KEYUP), 90}}},
      {5,
       {{Finger(SDL_FINGERDOWN, 0.1f), 80},
        {Finger(SDL_FINGERMOTION, 0.3f), 50},
        {Finger(SDL_FINGERUP, 0.3f), 49},
        {Mouse(SDL_MOUSEBUTTONUP, 70, 40), 2}}},
      {1, {{Key(SDL_KEYDOWN), 1}, {Key(SDL_KEYUP), 0}}},
      {4, {}},
  };
  std::vector<std::string> live, replayed;
  int frames = 0;
  {
    std::string error;
    auto recorder = ScriptRecorder::Open(path_.string(), "seed=1", &error);
    ASSERT_TRUE(recorder) << error;
    Engine engine;
    engine.AddSubsystem(std::make_unique<InputSubsystem>());
    auto source = std::make_unique<SdlEventSource>(*window_, recorder.get());
    SdlEventSource* events = source.get();
    engine.AddSubsystem(std::move(source));
    engine.activeScene().CreateGameObject("Probe")->AddComponent<InputProbe>(live);
    for (const Shown& s : shown) {
      events->BeginDisplayFrame(Time::realtimeAsDouble() +
                                s.gameFrames * Engine::GAME_FRAME_SECONDS);
      for (const auto& [event, age] : s.events) Arrived(event, age);
      for (int i = 0; i < s.gameFrames; ++i, ++frames)
        engine.RunFrame(Engine::GAME_FRAME_SECONDS, i + 1 == s.gameFrames);
    }
  }
  Input::Reset();
  std::string error;
  auto record = Script::Load(path_.string(), &error);
  ASSERT_TRUE(record) << error;
  EXPECT_EQ(record->recordFields().at("seed"), "1");
  ASSERT_EQ(record->events().size(), 13u);
  // Events of one drawn frame are spread over its game frames by their age.
  EXPECT_LT(record->events()[1].time, record->events()[3].time);
  EXPECT_LT(record->events()[7].time, record->events()[10].time);
  {
    Engine engine;
    engine.AddSubsystem(std::make_unique<InputSubsystem>());
    engine.AddSubsystem(std::make_unique<ScriptEventSource>(*window_, *record));
    engine.activeScene().CreateGameObject("Probe")->AddComponent<InputProbe>(replayed);
    for (int i = 0; i < frames; ++i) engine.RunFrame(Engine::GAME_FRAME_SECONDS, false);
  }
  EXPECT_EQ(replayed, live);
  // The quick release and press again leaves the button held until its real release.
  ASSERT_EQ(live.size(), 16u);
  EXPECT_EQ(live[4].substr(0, 3), "111");
  EXPECT_EQ(live[5].substr(0, 3), "100");
}

}  // namespace
}  // namespace engine
