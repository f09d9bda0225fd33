/*
 * Drives an `Animator` through whole engine frames and checks which state it reaches, how it poses
 * its object and which controller texts are refused. A test passes JSON to `Make`, which parses it
 * and puts an animator on a new scene object; `Frames` then moves time on and `Current` names the
 * state reached. Behaviours attached to states write to the shared list `stateEvents`, and logged
 * errors collect in `errors`, so order and number can be checked too. Two parameterised fixtures
 * build on the same base, one for transition conditions and one for controller files that fail to
 * load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/anim/state_machine_behaviour_factory.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/asset_folder.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// The list is global because the recorders are built by a registered factory function and have no
// link to the fixture. The fixture's constructor clears it, so one test does not see the events of
// another.
std::vector<std::string> stateEvents;

// Records enter and exit under the tag its controller entry gives it.
class StateRecorder : public StateMachineBehaviour {
 public:
  explicit StateRecorder(std::string tag) : tag_(std::move(tag)) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& state, int layer) override {
    // An entry reads like "a.enter:A@0": the tag, the event, the state's short name and the
    // layer's index. The tests compare whole lists of these strings, so a change of format breaks
    // them.
    stateEvents.push_back(tag_ + ".enter:" + state.name + "@" + std::to_string(layer));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& state, int layer) override {
    stateEvents.push_back(tag_ + ".exit:" + state.name + "@" + std::to_string(layer));
  }

 private:
  std::string tag_;
};

// A one-second clip that moves x from 0 to 1, so states have a length and show their time.
const char* CLIP = R"("clips": {"second": {"curves": {"position.x": {"keys": [
    {"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}}}})";

std::string Controller(const std::string& parameters, const std::string& states,
                       const std::string& transitions) {
  return "{\"parameters\": [" + parameters + "], " + CLIP + ", \"layers\": [{\"name\": \"Base\", " +
         "\"states\": [" + states + "], \"transitions\": [" + transitions + "]}]}";
}

// A comes first and is the state the animator starts in. C has no clip, so it serves as a target
// and not for checks of time or length.
const std::string ABC_STATES =
    R"({"name": "A", "clip": "second"}, {"name": "B", "clip": "second"}, {"name": "C"})";

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    // The subsystem is what advances animators during `RunFrame`, so it must be added before a
    // test runs its first frame.
    engine.AddSubsystem(std::make_unique<AnimatorSubsystem>());
    stateEvents.clear();
    Log::SetQuiet(true);
    Log::SetListener([this](Log::Level level, const std::string& line) {
      if (level == Log::Level::ERROR) errors.push_back(line);
    });
    // The recorder is registered under the name that the controller's "type" entry uses, and this
    // has to be done before a controller naming it is parsed. An entry without a "tag" field
    // records under "r".
    StateMachineBehaviourFactory::Register("StateRecorder", [](const nlohmann::json& fields) {
      return std::make_unique<StateRecorder>(fields.value("tag", "r"));
    });
  }
  ~AnimatorTest() override {
    // The listener holds this fixture's `this`, so it is taken off before `errors` is destroyed; a
    // later log line would otherwise write to a dead object.
    Log::SetListener({});
    Log::SetQuiet(false);
  }

  Animator& Make(const std::string& json) {
    // `object` is overwritten on each call and points to the newest animated object. A test that
    // makes two animators has to keep the first pointer itself.
    object = SceneManager::GetActiveScene().CreateGameObject("penguin");
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(json, "test controller"));
    // A text that does not parse gives a null controller. The check then prints the last logged
    // error, which says what was wrong with the test's JSON.
    EXPECT_NE(animator->controller(), nullptr) << (errors.empty() ? "" : errors.back());
    return *animator;
  }
  // The default step of 0.25 s is exact in binary and a quarter of the "second" clip, so four
  // frames are exactly one clip length.
  void Frames(int count, double seconds = 0.25) {
    for (int i = 0; i < count; ++i) engine.RunFrame(seconds);
  }
  std::string Current(const Animator& animator, int layer = 0) {
    return animator.GetCurrentAnimatorStateInfo(layer).name;
  }

  Engine engine;
  GameObject* object = nullptr;
  std::vector<std::string> errors;
};

TEST_F(AnimatorTest, TriggerIsConsumedByTheFirstTransitionThatUsesIt) {
  Animator& animator =
      Make(Controller(R"({"name": "Go", "type": "trigger"})", ABC_STATES,
                      R"({"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]},
                                          {"from": "B", "to": "C", "conditions": [{"parameter": "Go"}]})"));
  // The first frame takes A to B and uses the trigger up. The two frames after it would go on to C
  // if the trigger were still set, so ending in B shows that one trigger pays for one transition.
  animator.SetTrigger("Go");
  Frames(3);
  EXPECT_EQ(Current(animator), "B");

  animator.SetTrigger("Go");
  // The trigger is withdrawn before a frame has run, so B's transition never sees it.
  animator.ResetTrigger("Go");
  Frames(2);
  EXPECT_EQ(Current(animator), "B");
}

// One row of the condition table. `set` is a plain function pointer, so the lambdas in the table
// can't capture anything and get the animator as their argument.
struct ConditionCase {
  const char* parameter;  // the parameter's JSON
  const char* condition;  // the condition's JSON
  void (*set)(Animator&);
  bool fires;
};

class AnimatorConditionTest : public AnimatorTest,
                              public testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, TransitionFiresOnlyWhenTheConditionHolds) {
  const ConditionCase& c = GetParam();
  Animator& animator = Make(
      Controller(c.parameter, ABC_STATES,
                 std::string(R"({"from": "A", "to": "B", "conditions": [)") + c.condition + "]}"));
  // The parameter is changed before the first frame, and one frame is enough: a transition without
  // an exit time may fire on the very first advance.
  c.set(animator);
  Frames(1);
  EXPECT_EQ(Current(animator), c.fires ? "B" : "A");
}

// A condition without a "mode" asks for true. The limits are strict: 0.5 is not "greater" than
// 0.5, while 0.6 is. The rows that set nothing rest on the default values: a bool starts false and
// an int starts at 0, so "notEqual" 0 does not fire. The "ifNot" rows start from true for the same
// reason, since they would otherwise fire unprompted.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorConditionTest,
    testing::Values(ConditionCase{R"({"name": "On", "type": "bool"})", R"({"parameter": "On"})",
                                  [](Animator& a) { a.SetBool("On", true); }, true},
                    ConditionCase{R"({"name": "On", "type": "bool"})", R"({"parameter": "On"})",
                                  [](Animator&) {}, false},
                    ConditionCase{R"({"name": "On", "type": "bool", "default": true})",
                                  R"({"parameter": "On", "mode": "ifNot"})",
                                  [](Animator& a) { a.SetBool("On", false); }, true},
                    ConditionCase{R"({"name": "On", "type": "bool", "default": true})",
                                  R"({"parameter": "On", "mode": "ifNot"})", [](Animator&) {},
                                  false},
                    ConditionCase{R"({"name": "Speed", "type": "float"})",
                                  R"({"parameter": "Speed", "mode": "greater", "threshold": 0.5})",
                                  [](Animator& a) { a.SetFloat("Speed", 0.6f); }, true},
                    ConditionCase{R"({"name": "Speed", "type": "float"})",
                                  R"({"parameter": "Speed", "mode": "greater", "threshold": 0.5})",
                                  [](Animator& a) { a.SetFloat("Speed", 0.5f); }, false},
                    ConditionCase{R"({"name": "Speed", "type": "float", "default": 1})",
                                  R"({"parameter": "Speed", "mode": "less", "threshold": 0.5})",
                                  [](Animator& a) { a.SetFloat("Speed", 0.4f); }, true},
                    ConditionCase{R"({"name": "Variant", "type": "int"})",
                                  R"({"parameter": "Variant", "mode": "equals", "threshold": 2})",
                                  [](Animator& a) { a.SetInteger("Variant", 2); }, true},
                    ConditionCase{R"({"name": "Variant", "type": "int"})",
                                  R"({"parameter": "Variant", "mode": "notEqual", "threshold": 0})",
                                  [](Animator&) {}, false}));

TEST_F(AnimatorTest, ExitTimeOneFiresAfterOneClipLengthAndNotBefore) {
  // "exitTime" is left out and counts as 1, the end of the clip. Three frames reach 0.75, and the
  // fourth reaches 1.0 and fires in that same frame, so meeting the exit time exactly is enough.
  Animator& animator =
      Make(Controller("", ABC_STATES, R"({"from": "A", "to": "B", "hasExitTime": true})"));
  Frames(3);  // 0.75 s of a 1 s clip
  EXPECT_EQ(Current(animator), "A");
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  Frames(1);
  EXPECT_EQ(Current(animator), "B");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheConditionsToo) {
  Animator& animator = Make(Controller(R"({"name": "On", "type": "bool"})", ABC_STATES,
                                       R"({"from": "A", "to": "B", "hasExitTime": true,
                                           "exitTime": 0.5, "conditions": [{"parameter": "On"}]})"));
  // After 1.0 s the exit time of 0.5 is long past, but the bool is still false. Setting it lets
  // the next frame fire, so the exit time is a lower bound and not a single moment that can be
  // missed.
  Frames(4);
  EXPECT_EQ(Current(animator), "A");
  animator.SetBool("On", true);
  Frames(1);
  EXPECT_EQ(Current(animator), "B");
}

TEST_F(AnimatorTest, PlayStartsAStateAtANormalisedTimeAndPosesFromThere) {
  Animator& animator = Make(Controller("", ABC_STATES, ""));
  Frames(1);
  // The layer -1 asks for a search through the layers. The state info is read straight after the
  // call, without a frame between, so `Play` must switch at once. One frame then adds 0.25 to the
  // starting 0.5, and the linear clip puts x at the same 0.75.
  animator.Play("B", -1, 0.5f);
  AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("B"));
  EXPECT_TRUE(info.IsName("Base.B"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  EXPECT_NEAR(object->transform().localPosition().x, 0.75f, 1e-5f);
}

TEST_F(AnimatorTest, PlayWithoutALayerFindsTheFirstLayerThatHasTheState) {
  Animator& animator = Make(std::string(R"({)") + CLIP + R"(, "layers": [
      {"name": "Body", "states": [{"name": "Idle"}]},
      {"name": "Face", "states": [{"name": "Open"}, {"name": "Blink", "clip": "second"}]}]})");
  // "Body" is searched first and has no such state, so the call lands on layer 1 and leaves layer
  // 0 in "Idle".
  animator.Play("Face.Blink", -1, 0.25f);
  EXPECT_EQ(Current(animator, 0), "Idle");
  EXPECT_EQ(Current(animator, 1), "Blink");
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);

  // An unknown state is asked for twice and gives one error, so a call repeated each frame does
  // not flood the log.
  animator.Play("Nowhere");
  animator.Play("Nowhere");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
  Animator& animator = Make(
      Controller(R"({"name": "Dead", "type": "bool"})",
                 ABC_STATES + R"(, {"name": "Die", "behaviours": [{"type": "StateRecorder"}]})",
                 R"({"from": "A", "to": "B", "hasExitTime": true},
         {"from": "any", "to": "Die", "conditions": [{"parameter": "Dead"}]})"));
  // The exit time takes A to B in the fourth frame, and the fifth runs in B, so the any-state
  // transition is tested from a state other than the default one.
  Frames(5);
  ASSERT_EQ(Current(animator), "B");
  // A bool stays true, unlike a trigger, so the condition holds in each of the four frames that
  // follow. One single enter event shows that "Die" is not entered again while it is already the
  // current state.
  animator.SetBool("Dead", true);
  Frames(4);
  EXPECT_EQ(Current(animator), "Die");
  EXPECT_EQ(stateEvents, std::vector<std::string>{"r.enter:Die@0"});
}

TEST_F(AnimatorTest, BehavioursHearTheOldStatesExitBeforeTheNewStatesEnter) {
  Animator& animator = Make(Controller(
      R"({"name": "Go", "type": "trigger"})",
      R"({"name": "A", "behaviours": [{"type": "StateRecorder", "fields": {"tag": "a"}}]},
         {"name": "B", "behaviours": [{"type": "StateRecorder", "fields": {"tag": "b"}}]})",
      R"({"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]})"));
  EXPECT_TRUE(stateEvents.empty());  // the default state is entered on the first advance
  Frames(1);
  animator.SetTrigger("Go");
  Frames(1);
  // `Play` sends the exit of B and the enter of A within the call itself; no frame runs before the
  // events are compared.
  animator.Play("A");
  std::vector<std::string> expected = {"a.enter:A@0", "a.exit:A@0", "b.enter:B@0", "b.exit:B@0",
                                       "a.enter:A@0"};
  EXPECT_EQ(stateEvents, expected);
}

TEST_F(AnimatorTest, SpriteFramesAdvanceAtTheFrameRate) {
  // The map holds one distinct sprite per path, so the test can tell by pointer which picture the
  // renderer shows.
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
  for (const char* path : {"f0", "f1", "f2"})
    sprites[path] = Sprite::Create(std::make_shared<Texture2D>(1, 1), Vector2{0.5f, 0.5f});
  // The loader refers to the local map, so it must be set before `Make` parses the clip, and it is
  // removed below before the map goes out of scope.
  AnimationClip::SetSpriteLoader([&](const std::string& path) { return sprites[path]; });
  Animator& animator = Make(R"({"clips": {"walk": {"frames": ["f0", "f1", "f2"],
      "frameRate": 4, "loop": true}}, "layers": [{"states": [{"name": "Walk", "clip": "walk"}]}]})");
  // The renderer is added after the controller is set but before the first frame, and the animator
  // still finds it.
  auto* renderer = object->AddComponent<SpriteRenderer>();
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    // At 4 pictures a second each lasts 0.25 s, and the five steps land on 0.125, 0.25, 0.375, 0.5
    // and 0.625 s. A picture begins exactly on its boundary, so 0.25 already shows f1 and 0.5
    // shows f2. Three pictures make the length 0.75 s.
    Frames(1, 0.125);  // half a frame each
    for (const auto& [path, sprite] : sprites)
      if (renderer->sprite() == sprite) shown.push_back(path);
  }
  AnimationClip::SetSpriteLoader({});
  EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f1", "f1", "f2", "f2"}));
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.75f);
}

TEST_F(AnimatorTest, KeyedClipPosesTheTransformAndTheSpriteColour) {
  Animator& animator = Make(R"({"clips": {"fade": {"length": 1, "curves": {
      "position.y": {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                              {"time": 1, "value": 2, "inTangent": 2}]},
      "color.a": {"keys": [{"time": 0, "value": 1, "outTangent": -1},
                           {"time": 1, "value": 0, "inTangent": -1}]}}}},
      "layers": [{"states": [{"name": "Fade", "clip": "fade"}]}]})");
  auto* renderer = object->AddComponent<SpriteRenderer>();
  object->transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
  // The tangents make both curves straight, so half a second gives y = 1 on the way from 0 to 2
  // and an alpha of 0.5 on the way from 1 to 0. The red channel has no curve and keeps its value.
  Frames(2);
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 5.0f);  // not keyed, left alone
  EXPECT_NEAR(object->transform().localPosition().y, 1.0f, 1e-5f);
  EXPECT_NEAR(renderer->color().a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(renderer->color().r, 1.0f);
  Frames(4);  // past the end of a clip that does not loop: it holds the last pose
  EXPECT_NEAR(object->transform().localPosition().y, 2.0f, 1e-5f);
  EXPECT_NEAR(renderer->color().a, 0.0f, 1e-5f);
  EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).loop);
}

// A bob that loops is stilled at its first pose; a clip that plays once (a fall, a collection)
// still plays, since it shows something that happened.
TEST_F(AnimatorTest, WithReducedMotionLoopsHoldTheirFirstPoseAndOneShotClipsStillPlay) {
  // The setting is made through a static call and not on this fixture's engine, so the test turns
  // it off again itself before it ends.
  Application::SetReduceMotion(true);
  Animator& bob = Make(R"({"clips": {"bob": {"loop": true, "curves": {
      "position.y": {"keys": [{"time": 0, "value": 0.5}, {"time": 0.5, "value": 1},
                              {"time": 1, "value": 0.5}]}}}},
      "layers": [{"states": [{"name": "Bob", "clip": "bob"}]}]})");
  // The next `Make` points `object` at the falling one, so the bobbing object is kept here.
  GameObject* bobbing = object;
  Make(R"({"clips": {"fall": {"curves": {
      "rotation": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}}},
      "layers": [{"states": [{"name": "Fall", "clip": "fall"}]}]})");
  // At 0.5 s the bob would stand at its peak of 1 if it moved; it stays at the first key's 0.5.
  // The fall is halfway, at 45 of its 90 degrees.
  Frames(2);
  EXPECT_FLOAT_EQ(bobbing->transform().localPosition().y, 0.5f);
  EXPECT_FLOAT_EQ(bob.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f)
      << "its time runs on, for the transitions that wait on it";
  EXPECT_NEAR(object->transform().localRotation(), 45.0f, 1e-3f);
  Application::SetReduceMotion(false);
  // With the setting off, the clock has reached 0.75 s and the bob is on its way down from 1, so
  // its height is above 0.5 again without a restart.
  Frames(1);
  EXPECT_GT(bobbing->transform().localPosition().y, 0.5f);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndADisabledAnimatorStandsStill) {
  Animator& animator = Make(Controller("", ABC_STATES, ""));
  animator.SetSpeed(2.0f);
  // One frame of 0.25 s at speed 2 counts as 0.5 s of a clip one second long. The two frames after
  // the animator is disabled add nothing to that.
  Frames(1);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator.SetEnabled(false);
  Frames(2);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, UnknownParameterIsReportedOnceAndIgnored) {
  Animator& animator = Make(Controller(R"({"name": "Speed", "type": "float"})", ABC_STATES, ""));
  // Three calls with the same unknown name give one error. The wrong type used on "Speed" gives
  // the second, so the reports are kept apart by parameter, and the float keeps its value of 0.
  for (int i = 0; i < 3; ++i) animator.SetBool("Jump", true);
  EXPECT_FALSE(animator.GetBool("Jump"));
  animator.SetBool("Speed", true);  // a float, not a bool
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Jump"), std::string::npos);
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
}

TEST_F(AnimatorTest, AnyStateTransitionRestartsItsTargetOnlyWhenAllowedToTransitionToItself) {
  Animator& animator = Make(
      Controller(R"({"name": "Again", "type": "trigger"})",
                 R"({"name": "A", "clip": "second", "behaviours": [{"type": "StateRecorder"}]})",
                 R"({"from": "any", "to": "A", "canTransitionToSelf": true,
          "conditions": [{"parameter": "Again"}]})"));
  // Two frames bring A to 0.5, so a restart can be seen. The frame that takes the transition
  // leaves the time at 0 and does not add its own 0.25 s; the next frame does.
  Frames(2);
  animator.SetTrigger("Again");
  Frames(1);
  // Started over, and the trigger used up rather than left waiting.
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_EQ(stateEvents, (std::vector<std::string>{"r.enter:A@0", "r.exit:A@0", "r.enter:A@0"}));
  Frames(1);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, StateWithATimeParameterShowsItsClipAtThatParameterClamped) {
  Animator& animator =
      Make(Controller(R"({"name": "Fill", "type": "float"})",
                      R"({"name": "A", "clip": "second", "timeParameter": "Fill"})", ""));
  struct Step {
    float fill;
    float x;
  };
  // The value 0.3 is used twice so that the clock moves between two equal settings and the pose
  // must not. Values outside 0 to 1 are held at the ends: 1.2 shows the last pose and -0.1 the
  // first.
  for (Step step : {Step{0.3f, 0.3f}, Step{0.3f, 0.3f}, Step{0.8f, 0.8f}, Step{1.2f, 1.0f},
                    Step{-0.1f, 0.0f}}) {
    animator.SetFloat("Fill", step.fill);
    Frames(1);  // the clock moves on, the time follows the parameter
    EXPECT_NEAR(object->transform().localPosition().x, step.x, 1e-5f) << step.fill;
  }
}

TEST_F(AnimatorTest, TimeParameterMustNameAFloatParameter) {
  // A bool can't give a time, so the whole controller is refused with one error, and no controller
  // with a dead link is handed back.
  EXPECT_EQ(AnimatorController::Parse(Controller(R"({"name": "Fill", "type": "bool"})",
                                                 R"({"name": "A", "timeParameter": "Fill"})", ""),
                                      "test controller"),
            nullptr);
  EXPECT_EQ(errors.size(), 1u);
}

// Nothing may repeat more than three times a second: a loop is refused when its length at its
// state's speed comes round faster; a clip played once, or driven by a parameter, may be short.
TEST_F(AnimatorTest, ALoopThatComesRoundMoreThanThreeTimesASecondIsRefused) {
  struct Case {
    const char* length;
    bool loop;
    const char* state;
    bool loads;
  };
  // The time for one round is the length divided by the speed without its sign. A loop of 0.34 s
  // comes round 2.9 times a second and loads, and 0.3 s gives 3.3 and does not. At speed 1.5 or
  // -1.5 a length of 0.4 s gives 3.75, while at 0.5 it gives 1.25.
  const Case cases[] = {
      {"0.34", true, R"({"name": "A", "clip": "blink"})", true},
      {"0.3", true, R"({"name": "A", "clip": "blink"})", false},
      {"0.4", true, R"({"name": "A", "clip": "blink", "speed": 1.5})", false},
      {"0.4", true, R"({"name": "A", "clip": "blink", "speed": -1.5})", false},
      {"0.4", true, R"({"name": "A", "clip": "blink", "speed": 0.5})", true},
      {"0.1", false, R"({"name": "A", "clip": "blink"})", true},
      {"0.1", true, R"({"name": "A", "clip": "blink", "timeParameter": "Fill"})", true},
  };
  for (const Case& c : cases) {
    // The last key lies at 0.05 s, so the clip's length comes from the "length" entry and not from
    // its keys; otherwise the cases would all be equally short.
    std::string json = std::string(R"({"parameters": [{"name": "Fill", "type": "float"}], )") +
                       R"("clips": {"blink": {"curves": {"color.a": {"keys": [)" +
                       R"({"time": 0, "value": 1}, {"time": 0.05, "value": 0}]}}, "length": )" +
                       c.length + ", \"loop\": " + (c.loop ? "true" : "false") +
                       R"(}}, "layers": [{"name": "Base", "states": [)" + c.state + "]}]}";
    SCOPED_TRACE(json);
    // The errors are cleared for each case, so the count and the first message below belong to
    // this case alone.
    errors.clear();
    EXPECT_EQ(AnimatorController::Parse(json, "test controller") != nullptr, c.loads);
    EXPECT_EQ(errors.size(), c.loads ? 0u : 1u);
    if (!c.loads && !errors.empty()) {
      EXPECT_NE(errors[0].find("times a second, more than 3"), std::string::npos) << errors[0];
    }
  }
}

TEST_F(AnimatorTest, AnAnimatorThatDoesNotKeepItsStateStartsAfreshWhenEnabledAgain) {
  const std::string json =
      Controller(R"({"name": "Go", "type": "trigger"}, {"name": "Level", "type": "float"})",
                 ABC_STATES, R"({"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]})");
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    // Each turn makes a new object with its own animator, so the second turn doesn't inherit the
    // state or parameters of the first.
    Animator& animator = Make(json);
    animator.SetKeepAnimatorStateOnDisable(keep);
    animator.SetTrigger("Go");
    Frames(1);
    animator.SetFloat("Level", 0.5f);
    animator.SetTrigger("Go");  // left waiting: B has no way on
    // Switching the object off and on again is what tells the two settings apart. One that keeps
    // its state is still in B with "Level" at 0.5; the other is back in its default state A with
    // "Level" at its default of 0.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Current(animator), keep ? "B" : "A");
    EXPECT_FLOAT_EQ(animator.GetFloat("Level"), keep ? 0.5f : 0.0f);
    Frames(1);
    // The stale trigger does not carry a fresh animator on to B.
    EXPECT_EQ(Current(animator), keep ? "B" : "A");
  }
}

// One controller file that must fail to load. The file name also serves as the name of the test
// case, so names have to differ in more than their hyphens and the part after the dot.
struct BrokenFile {
  const char* name;
  const char* text;       // null: the file is not there
  const char* says = "";  // part of the error line beyond the file name
};

class AnimatorBrokenFileTest : public AnimatorTest,
                               public testing::WithParamInterface<BrokenFile> {};

TEST_P(AnimatorBrokenFileTest, LogsOneLineNamingTheFileAndTheAnimatorDoesNothing) {
  std::string oldRoot = AssetFolder::root();
  // The process id in the folder's name keeps test processes that run side by side from writing to
  // or deleting each other's files.
  auto folder =
      std::filesystem::temp_directory_path() / ("glacium-anim-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "anim");
  std::string path = std::string("anim/") + GetParam().name;
  if (GetParam().text) std::ofstream(folder / path) << GetParam().text;
  AssetFolder::SetRoot(folder.string());
  auto first = AnimatorController::Load(path);
  // The same path is loaded twice, yet a single error is expected below, so a failed load is
  // reported once and not on each attempt.
  auto second = AnimatorController::Load(path);
  // The asset root is put back and the folder removed before the first check, because a failed
  // `ASSERT` returns from the test and would skip any tidying placed after it.
  AssetFolder::SetRoot(oldRoot);
  std::filesystem::remove_all(folder);

  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(GetParam().name), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().says), std::string::npos) << errors[0];

  object = SceneManager::GetActiveScene().CreateGameObject("penguin");
  auto* animator = object->AddComponent<Animator>();
  // The failed load's null controller is set on purpose: the animator has to run through frames
  // with no controller, reporting no parameters and an empty state name.
  animator->SetController(first);
  Frames(2);
  EXPECT_EQ(animator->parameterCount(), 0);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "");
}

// The rows go from a file that is absent, through text that is not JSON, to well-formed JSON that
// breaks a rule of the format, such as a transition to a state that does not exist or a trigger
// compared with "greater". Rows with a third entry also fix part of the message, so a change of
// wording in the loader must be matched here.
INSTANTIATE_TEST_SUITE_P(
    Files, AnimatorBrokenFileTest,
    testing::Values(BrokenFile{"missing.json", nullptr},
                    BrokenFile{"not-json.json", "{\"layers\": [ oops"},
                    BrokenFile{"bad-target.json",
                               R"({"layers": [{"states": [{"name": "A"}],
                                   "transitions": [{"from": "A", "to": "Nowhere"}]}]})"},
                    BrokenFile{"bad-mode.json",
                               R"({"parameters": [{"name": "Go", "type": "trigger"}],
                                   "layers": [{"states": [{"name": "A"}], "transitions": [
                                   {"from": "A", "to": "A", "conditions": [
                                   {"parameter": "Go", "mode": "greater"}]}]}]})"},
                    BrokenFile{"misspelt.json",
                               R"({"layers": [{"states": [{"name": "A"}],
                                   "transitons": []}]})",
                               R"(unknown key "transitons" (did you mean "transitions"?))"},
                    BrokenFile{
                        "deep.json",
                        "{\"layers\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                        "[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
                        "nested more than 64 levels deep"},
                    BrokenFile{"huge-number.json",
                               R"({"layers": [{"weight": 1e300, "states": [{"name": "A"}]}]})",
                               R"("weight": the number is out of range)"},
                    BrokenFile{"fast-frames.json",
                               R"({"clips": {"c": {"frames": ["a.svg"], "frameRate": 1e30}},
                                   "layers": [{"states": [{"name": "A", "clip": "c"}]}]})",
                               "frameRate"},
                    BrokenFile{"frame-outside.json",
                               R"({"clips": {"c": {"frames": ["../../etc/passwd"], "frameRate": 4}},
                                   "layers": [{"states": [{"name": "A", "clip": "c"}]}]})",
                               R"("frames": "../../etc/passwd" leads out of the folder)"},
                    BrokenFile{"wrong-type.json", R"({"layers": [{"states": [{"name": 7}]}]})",
                               R"("name": expected a string)"}),
    [](const auto& info) {
      // GoogleTest allows just letters, digits and underscores in the name of a case, so the
      // extension is cut at the first dot and the hyphens are dropped: "not-json.json" becomes
      // "notjson".
      std::string name = info.param.name;
      name = name.substr(0, name.find('.'));
      std::erase(name, '-');
      return name;
    });

}  // namespace
}  // namespace engine
