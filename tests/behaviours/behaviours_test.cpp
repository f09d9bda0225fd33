/*
 * Checks small gameplay components one at a time on objects created in a real engine's active
 * scene. A test builds an object, sets the component's fields or an animator controller given as
 * JSON, then either calls the trigger callback directly or runs a 0.02 s frame and looks at what
 * changed. Most of the rules are kept as tables of cases, each on a fresh object. The random
 * number stream, the layer names and the log's quiet flag are reached through static calls, so
 * they are shared beyond a single object; the stream is seeded again wherever its numbers matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "behaviours/animator_random_anim_start.h"
#include "behaviours/collider_2d_event.h"
#include "behaviours/destroy_on_animator_bool.h"
#include "behaviours/random_pitch.h"
#include "behaviours/random_scale.h"
#include "behaviours/random_start_time.h"
#include "behaviours/set_animation_bool_on_hit.h"
#include "behaviours/state_behaviours.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"

namespace glacium {
namespace {

// The engine is a member, so it exists before the constructor body adds the animator subsystem.
// The state behaviours are registered there too, ahead of the controllers that name them in their
// JSON. The destructor turns the log's quiet flag off again, because the flag would outlast the
// fixture.
class BehavioursTest : public ::testing::Test {
 protected:
  BehavioursTest() {
    engine.AddSubsystem(std::make_unique<engine::AnimatorSubsystem>());
    StateBehaviours::Register();
    engine::Log::SetQuiet(true);
  }
  ~BehavioursTest() override { engine::Log::SetQuiet(false); }

  engine::GameObject* Object(const std::string& name, int layer = 0) {
    engine::GameObject* object = engine::SceneManager::GetActiveScene().CreateGameObject(name);
    object->SetLayer(layer);
    return object;
  }
  engine::Animator* Animate(engine::GameObject* object, const std::string& json) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Parse(json, "behaviour test"));
    // A controller that does not parse is reported here, rather than showing up later as a
    // puzzling result in the test that uses it.
    EXPECT_NE(animator->controller(), nullptr);
    return animator;
  }

  engine::Engine engine;
};

TEST_F(BehavioursTest, AnEmptyEventListNeverAsksItsCondition) {
  engine::GameObject* other = Object("other");
  auto* collider = other->AddComponent<engine::BoxCollider2D>();
  auto* event = Object("pickup")->AddComponent<Collider2DEvent>();
  int asked = 0;
  // The comma expression counts the call and then answers true, so the condition never blocks the
  // list itself.
  event->customColliderCondition.push_back([&](engine::Collider2D&) { return ++asked, true; });
  event->OnTriggerEnter2D(*collider);
  event->OnTriggerStay2D(*collider);
  EXPECT_EQ(asked, 0);

  // With one entry in the exit list the same condition is asked exactly once, which shows that the
  // zero above comes from the empty lists and not from a condition that is never wired up.
  event->triggerExitEvent.push_back([] {});
  event->OnTriggerExit2D(*collider);
  EXPECT_EQ(asked, 1);
}

// Every condition is asked, in order, even after a false one, and only the last answer counts:
// false then true runs the list, true then false does not.
TEST_F(BehavioursTest, TheLastConditionDecidesAndAFalseAnswerSuppressesTheWholeList) {
  struct Case {
    const char* name;
    std::vector<bool> answers;
    bool runs;
  };
  const Case cases[] = {
      {"no condition", {}, true},
      {"true", {true}, true},
      {"false", {false}, false},
      {"false then true", {false, true}, true},
      {"true then false", {true, false}, false},
  };
  auto* collider = Object("other")->AddComponent<engine::BoxCollider2D>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* event = Object("pickup")->AddComponent<Collider2DEvent>();
    std::vector<std::string> calls;
    for (bool answer : c.answers) {
      // `answer` is captured by value because it lives for one turn of the loop, while the
      // condition is called after the loop; `calls` outlives both.
      event->customColliderCondition.push_back([&calls, answer](engine::Collider2D&) {
        calls.push_back("asked");
        return answer;
      });
    }
    event->triggerEnterEvent.push_back([&] { calls.push_back("first"); });
    event->triggerEnterEvent.push_back([&] { calls.push_back("second"); });
    event->OnTriggerEnter2D(*collider);
    // One "asked" for each condition comes first, then both events or neither. True then false
    // expects asked, asked; no condition at all expects first, second.
    std::vector<std::string> expected(c.answers.size(), "asked");
    if (c.runs) expected.insert(expected.end(), {"first", "second"});
    EXPECT_EQ(calls, expected);
  }
}

// The filter is compared as a whole mask, not tested bit by bit. If the layers were 8 and 9, a
// hitter on layer 8 would stand for 256: a filter of 256 matches, while 768, which holds both
// layers, matches neither hitter.
TEST_F(BehavioursTest, AHitFilterMustNameExactlyTheOneLayerThatHits) {
  const int penguin = engine::LayerMask::AddLayer("Penguin");
  const int environment = engine::LayerMask::AddLayer("Environment");
  struct Case {
    const char* name;
    int filter;
    int hitterLayer;
    bool sets;
  };
  const Case cases[] = {
      {"its layer", 1 << penguin, penguin, true},
      {"another layer", 1 << environment, penguin, false},
      {"two layers, the hitter's among them", (1 << penguin) | (1 << environment), penguin, false},
      {"two layers, the other's among them", (1 << penguin) | (1 << environment), environment,
       false},
  };
  const std::string controller =
      R"({"parameters": [{"name": "Hit", "type": "bool"}], "layers": [{"states": [{"name": "A"}]}]})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* seal = Object("seal");
    engine::Animator* animator = Animate(seal, controller);
    auto* onHit = seal->AddComponent<SetAnimationBoolOnHit>();
    onHit->animationBoolName = "Hit";
    onHit->stateOnHit = true;
    onHit->hitFilter = c.filter;
    // The frame runs once the fields are set and before the hit, so the hit reaches a seal that
    // has already been through a frame.
    engine.RunFrame(0.02);
    auto* hitter = Object("hitter", c.hitterLayer)->AddComponent<engine::BoxCollider2D>();
    onHit->OnTriggerEnter2D(*hitter);
    EXPECT_EQ(animator->GetBool("Hit"), c.sets);
  }
}

// A missing animator or a missing parameter counts as finished, just like a bool that already has
// the awaited value. Only a bool that exists and still differs keeps the object alive.
TEST_F(BehavioursTest, ABoolAlreadyAtItsValueDestroysTheObjectInItsFirstFrame) {
  struct Case {
    const char* name;
    const char* controller;  // null: no animator
    bool destroyedAtOnce;
  };
  const Case cases[] = {
      {"no animator", nullptr, true},
      {"no parameters", R"({"layers": [{"states": [{"name": "A"}]}]})", true},
      {"bool already true",
       R"({"parameters": [{"name": "FinishedAnimation", "type": "bool", "default": true}],
           "layers": [{"states": [{"name": "A"}]}]})",
       true},
      {"bool still false",
       R"({"parameters": [{"name": "FinishedAnimation", "type": "bool"}],
           "layers": [{"states": [{"name": "A"}]}]})",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* coin = Object("coin");
    if (c.controller) Animate(coin, c.controller);
    coin->AddComponent<DestroyOnAnimatorBool>()->Init("FinishedAnimation", true);
    // The Ref compares equal to null once its object is destroyed, so it can be checked after the
    // frame, when the plain pointer may dangle.
    engine::Ref<engine::GameObject> ref = coin;
    engine.RunFrame(0.02);
    EXPECT_EQ(ref == nullptr, c.destroyedAtOnce);
  }
}

// With a StateCount of 1 the only index is 0. The parameter starts at 7, so reading 0 proves that
// the randomiser wrote it, and ten rounds guard against a lucky draw.
TEST_F(BehavioursTest, ARandomiserOverOneStateAlwaysPicksTheFirst) {
  const std::string controller = R"({"parameters": [{"name": "Variant", "type": "int",
      "default": 7}], "layers": [{"states": [{"name": "A", "behaviours": [{"type":
      "AnimRandomiser", "fields": {"IntParameterName": "Variant", "StateCount": 1}}]}]}]})";
  for (int i = 0; i < 10; ++i) {
    engine::Animator* animator = Animate(Object("penguin"), controller);
    engine.RunFrame(0.02);
    EXPECT_EQ(animator->GetInteger("Variant"), 0);
  }
}

// No DestroyOnAnimatorBool is attached, so the destruction has to follow from leaving Play, the
// state that carries the check. The transition waits for the Done trigger, which lets the first
// frame pass with the object alive.
TEST_F(BehavioursTest, LeavingAFinishedStateMarksAndDestroysTheObject) {
  engine::GameObject* splash = Object("splash");
  engine::Animator* animator = Animate(splash, R"({"parameters": [{"name": "FinishedAnimation",
      "type": "bool"}, {"name": "Done", "type": "trigger"}], "layers": [{"states": [{"name":
      "Play", "behaviours": ["FinishedAnimationCheck"]}, {"name": "End"}], "transitions":
      [{"from": "Play", "to": "End", "conditions": [{"parameter": "Done"}]}]}]})");
  engine::Ref<engine::GameObject> ref = splash;
  engine.RunFrame(0.02);
  // Stops the test if the object is already gone, since `animator` belongs to it and is used next.
  ASSERT_NE(ref, nullptr);
  animator->SetTrigger("Done");
  engine.RunFrame(0.02);
  EXPECT_EQ(ref, nullptr);
}

// No frame runs, so the scale must be set while the component is being added. The old scale of 2
// is replaced, not multiplied: even 2 times 0.7 would give 1.4, above the upper bound.
TEST_F(BehavioursTest, RandomScaleSetsTheDepthScaleToOne) {
  for (int i = 0; i < 50; ++i) {
    engine::GameObject* object = Object("fish");
    object->transform().SetLocalScale({2.0f, 2.0f, 3.0f});
    object->AddComponent<RandomScale>();
    engine::Vector3 scale = object->transform().localScale();
    EXPECT_EQ(scale.z, 1.0f);
    EXPECT_GE(scale.x, 0.7f);
    EXPECT_LE(scale.x, 1.3f);
    EXPECT_GE(scale.y, 0.7f);
    EXPECT_LE(scale.y, 1.3f);
  }
}

// Reseeding with 11 makes the next draw equal `first` unless the case took a number in between.
// The draw after the frame therefore tells whether the component used the shared game stream.
TEST_F(BehavioursTest, OnlyAPhaseThatSizesATriggerTakesANumberFromTheGameStream) {
  const std::string variants = R"({"parameters": [{"name": "Variant", "type": "int"},
      {"name": "Offset", "type": "float"}], "layers": [{"states": [{"name": "A", "behaviours":
      [{"type": "AnimRandomiser", "fields": {"IntParameterName": "Variant",
      "StateCount": 3}}]}]}]})";
  struct Case {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    bool drawsFromGame;
  };
  const Case cases[] = {
      {"random pitch",
       [](engine::GameObject& o) {
         o.AddComponent<engine::AudioSource>();
         o.AddComponent<RandomPitch>();
       },
       false},
      {"random scale", [](engine::GameObject& o) { o.AddComponent<RandomScale>(); }, false},
      {"animation offset",
       [&](engine::GameObject& o) {
         Animate(&o, variants);
         o.AddComponent<AnimatorRandomAnimStart>();
       },
       false},
      {"variant randomiser", [&](engine::GameObject& o) { Animate(&o, variants); }, false},
      {"random start time",
       [&](engine::GameObject& o) {
         Animate(&o, variants);
         o.AddComponent<RandomStartTime>();
       },
       true},
  };
  engine::Random::InitState(11);
  // The wide range makes it very unlikely that two successive draws are equal, which would hide a
  // number that was taken.
  const int first = engine::Random::Range(0, 1 << 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The seed is set before the component is added, so a number drawn while adding it counts as
    // well as one drawn during the frame.
    engine::Random::InitState(11);
    c.add(*Object("coin"));
    engine.RunFrame(0.02);
    EXPECT_EQ(engine::Random::Range(0, 1 << 30) != first, c.drawsFromGame);
  }
}

}  // namespace
}  // namespace glacium
