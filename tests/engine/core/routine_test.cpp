/*
 * Exercises coroutine routines owned by a component: where in the frame each kind of wait resumes,
 * which clock timed waits follow, and what ends a routine early. Waiter logs its hooks and its
 * routines' progress into one list, and the tests step the engine frame by frame and read that
 * list or the engine's count of running routines.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {
namespace {

class Waiter : public Component {
 public:
  std::vector<std::string> log;
  void Update() override { log.push_back("update"); }
  void LateUpdate() override { log.push_back("late"); }

  Routine Frames() {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("next frame");
    co_await EndOfFrame{};
    log.push_back("end of frame");
  }
  // The waits run one after the other, so the real-time wait begins only when the game-time wait
  // has ended.
  Routine Seconds(float game, float real) {
    co_await WaitSeconds{game};
    log.push_back(fmt::format("game {:.2f}", Time::time()));
    co_await WaitRealSeconds{real};
    log.push_back(fmt::format("real {:.2f}", Time::realtimeSinceStartup()));
  }
  // Never finishes by itself, so a running count of zero proves that something stopped it.
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame{};
    }
  }
  Routine StopsItself() {
    log.push_back("before stop");
    // Stopping from inside does not cut the current stretch short; the routine goes on to its next
    // co_await and is not resumed from there.
    StopRoutine("self");
    co_await NextFrame{};
    log.push_back("after stop");  // never reached
  }
};

class RoutineTest : public testing::Test {
 protected:
  Waiter& MakeWaiter() {
    GameObject* object = SceneManager::GetActiveScene().CreateGameObject("w");
    return *object->AddComponent<Waiter>();
  }
  Engine engine;
};

TEST_F(RoutineTest, FrameWaitsResumeAfterUpdateAndAtFrameEnd) {
  Waiter& waiter = MakeWaiter();
  engine.RunFrame(0.01);  // starts the component
  waiter.log.clear();
  // StartRoutine runs the body up to its first co_await before returning, hence "begin" without a
  // frame.
  waiter.StartRoutine("frames", waiter.Frames());
  EXPECT_EQ(waiter.log, std::vector<std::string>{"begin"});
  engine.RunFrame(0.01);
  std::vector<std::string> expected = {"begin", "update", "next frame", "late", "end of frame"};
  EXPECT_EQ(waiter.log, expected);
  EXPECT_FALSE(waiter.IsRoutineRunning("frames"));
}

TEST_F(RoutineTest, TimedWaitsUseGameAndRealTime) {
  Waiter& waiter = MakeWaiter();
  waiter.StartRoutine("seconds", waiter.Seconds(0.1f, 0.1f));
  Time::SetTimeScale(0.5f);  // game time runs at half speed
  // 40 frames make 2 s of real and 1 s of game time, well beyond what both waits need.
  for (int i = 0; i < 40; ++i) engine.RunFrame(0.05);
  std::vector<std::string> timed;
  // Update and LateUpdate write to the same log, so only the routine's lines are picked out.
  for (auto& line : waiter.log)
    if (line.rfind("game", 0) == 0 || line.rfind("real", 0) == 0) timed.push_back(line);
  // 0.1 s of game time takes 4 frames of 0.025 s; then 0.1 s of real time takes 2 frames.
  std::vector<std::string> expected = {"game 0.10", "real 0.30"};
  EXPECT_EQ(timed, expected);
}

TEST_F(RoutineTest, StoppedRoutinesNeverRunAgain) {
  Waiter& waiter = MakeWaiter();
  waiter.StartRoutine("forever", waiter.Forever());
  RoutineHandle second = waiter.StartRoutine("other", waiter.Forever());
  engine.RunFrame(0.01);
  waiter.StopRoutine("forever");
  // Routines can be stopped by handle as well as by name; each way is used once here.
  waiter.StopRoutine(second);
  waiter.log.clear();
  engine.RunFrame(0.01);
  EXPECT_EQ(std::count(waiter.log.begin(), waiter.log.end(), "tick"), 0);

  waiter.StartRoutine("self", waiter.StopsItself());
  engine.RunFrame(0.01);
  EXPECT_EQ(std::count(waiter.log.begin(), waiter.log.end(), "after stop"), 0);
  // Covers the two stopped routines and the one that stopped itself.
  EXPECT_EQ(engine.routines().runningCount(), 0);
}

TEST_F(RoutineTest, DestroyingTheComponentStopsItsRoutines) {
  Waiter& waiter = MakeWaiter();
  waiter.StartRoutine("forever", waiter.Forever());
  engine.RunFrame(0.01);
  Destroy(&waiter.gameObject());
  // Destruction happens at the end of this frame, and the routine must go with its component.
  engine.RunFrame(0.01);
  EXPECT_EQ(engine.routines().runningCount(), 0);
  engine.RunFrame(0.01);  // would touch the freed component if still scheduled
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
  Waiter& waiter = MakeWaiter();
  waiter.StartRoutine("forever", waiter.Forever());
  waiter.gameObject().SetActive(false);
  // No frame runs in between: deactivation stops routines immediately.
  EXPECT_EQ(engine.routines().runningCount(), 0);
}

}  // namespace
}  // namespace engine
