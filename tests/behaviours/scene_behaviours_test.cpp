/*
 * Runs behaviours that depend on the rest of a scene, namely cameras, parents, audio, animator
 * states and physical contacts, through whole engine frames. The fixture adds physics and animator
 * subsystems, and its helpers build objects, a two-state animator and cameras. Most tests set up a
 * scene, step it with `Frame`, then read transforms, parameters or recorded calls. When a
 * behaviour acts is part of what is checked: some do their work as they are added, others when
 * they start in the next frame, and others when a state or contact begins or ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "behaviours/always_face_camera.h"
#include "behaviours/animator_random_anim_start.h"
#include "behaviours/collider_2d_event.h"
#include "behaviours/random_pitch.h"
#include "behaviours/random_start_time.h"
#include "behaviours/rotate_towards_camera.h"
#include "behaviours/state_behaviours.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/audio/audio_source.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"

namespace glacium {
namespace {

// A looping one-second state "Idle" (the default) and a state "End", reached by the trigger "Done".
constexpr const char* TWO_STATES = R"({
  "parameters": [{"name": "Done", "type": "trigger"}, {"name": "Offset", "type": "float"}],
  "clips": {"wobble": {"curves": {"scale.x": {"keys": [{"time": 0, "value": 1},
                                                       {"time": 1, "value": 2}]}}, "loop": true}},
  "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "wobble"BEHAVIOUR}, {"name": "End"}],
              "transitions": [{"from": "Idle", "to": "End", "conditions": [{"parameter": "Done"}]}]}]
})";

class SceneBehavioursTest : public ::testing::Test {
 protected:
  SceneBehavioursTest() {
    engine.AddSubsystem(std::make_unique<engine::PhysicsSubsystem>());
    engine.AddSubsystem(std::make_unique<engine::AnimatorSubsystem>());
    StateBehaviours::Register();
    engine::Log::SetQuiet(true);
  }
  ~SceneBehavioursTest() override { engine::Log::SetQuiet(false); }

  // With `false` the child keeps its local transform and takes on the parent's turn. A child of a
  // sledge turned by 30 therefore starts at a world rotation of 30, which the test without a
  // camera relies on.
  static engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::SceneManager::GetActiveScene().CreateGameObject(name);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    return object;
  }
  /// `TWO_STATES` with `behaviour` (a state behaviour's name, or empty) on "Idle".
  static engine::Animator* Animate(engine::GameObject* object, const std::string& behaviour = "") {
    std::string json = TWO_STATES;
    std::string field = behaviour.empty() ? "" : R"(, "behaviours": [")" + behaviour + "\"]";
    // 9 is the length of "BEHAVIOUR". The placeholder must be replaced even when no behaviour is
    // wanted, since the text is not valid JSON with it. "DestroyOnExit" turns it into `,
    // "behaviours": ["DestroyOnExit"]`; an empty name simply removes it.
    json.replace(json.find("BEHAVIOUR"), 9, field);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Parse(json, "scene behaviour test"));
    EXPECT_NE(animator->controller(), nullptr);
    return animator;
  }
  static engine::GameObject* CameraAt(engine::Vector3 position, float rotation = 0.0f) {
    engine::GameObject* camera = Object("Main Camera");
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition(position);
    camera->transform().SetRotation(rotation);
    return camera;
  }
  void Frame() { engine.RunFrame(0.02); }

  engine::Engine engine;
};

// World rotation is the parent's plus the local one, so standing upright under a sledge at 30
// takes a local -30. After the sledge turns to -50 the same picture needs +50, and the one
// following the camera's 15 needs 65.
TEST_F(SceneBehavioursTest, APictureFacingTheCameraStandsUprightUnderATurnedParent) {
  CameraAt({3.0f, 2.0f, -10.0f}, 15.0f);
  engine::GameObject* sledge = Object("sledge");
  sledge->transform().SetRotation(30.0f);
  engine::GameObject* facing = Object("facing", sledge);
  facing->AddComponent<AlwaysFaceCamera>();
  engine::GameObject* following = Object("following", sledge);
  following->AddComponent<RotateTowardsCamera>();
  Frame();
  EXPECT_FLOAT_EQ(facing->transform().rotation(), 0.0f);
  EXPECT_FLOAT_EQ(facing->transform().localRotation(), -30.0f);
  // The other one copies the camera's own turn instead.
  EXPECT_FLOAT_EQ(following->transform().rotation(), 15.0f);
  sledge->transform().SetRotation(-50.0f);
  Frame();
  EXPECT_FLOAT_EQ(facing->transform().rotation(), 0.0f) << "every frame, not only the first";
  EXPECT_FLOAT_EQ(following->transform().rotation(), 15.0f);
}

TEST_F(SceneBehavioursTest, CameraFacingTakesTheCameraWhenStartedAndLeavesTheObjectWithoutOne) {
  engine::GameObject* sledge = Object("sledge");
  sledge->transform().SetRotation(30.0f);
  engine::GameObject* facing = Object("facing", sledge);
  facing->AddComponent<AlwaysFaceCamera>();
  engine::GameObject* following = Object("following", sledge);
  following->AddComponent<RotateTowardsCamera>();
  // Both components start in this frame and find no camera, so they leave the 30 degrees inherited
  // from the sledge alone.
  Frame();
  CameraAt({0.0f, 0.0f, -10.0f}, 15.0f);  // too late: both looked when they started
  Frame();
  EXPECT_FLOAT_EQ(facing->transform().rotation(), 30.0f);
  EXPECT_FLOAT_EQ(following->transform().rotation(), 30.0f);

  // A camera set by hand is followed, whatever the main one does.
  engine::GameObject* other = CameraAt({0.0f, 0.0f, -10.0f}, -20.0f);
  engine::GameObject* late = Object("late", sledge);
  // The target is set before the first frame, so it is already there when the component starts.
  // Two cameras now exist, turned by 15 and -20, and the result shows which one was used.
  late->AddComponent<RotateTowardsCamera>()->target = other->GetComponent<engine::Camera>();
  Frame();
  EXPECT_FLOAT_EQ(late->transform().rotation(), -20.0f);
}

TEST_F(SceneBehavioursTest, RandomPitchAndOffsetStayInTheirRangesAndVary) {
  std::set<float> pitches;
  std::set<float> offsets;
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* coin = Object("coin");
    // The source is added before `RandomPitch`, which changes its pitch at the moment it is added
    // itself. The animator's offset, by contrast, is read only after a frame.
    auto* source = coin->AddComponent<engine::AudioSource>();
    coin->AddComponent<RandomPitch>();
    pitches.insert(source->pitch());  // at creation, before any frame
    engine::Animator* animator = Animate(coin);
    coin->AddComponent<AnimatorRandomAnimStart>();
    Frame();
    offsets.insert(animator->GetFloat("Offset"));
  }
  // A set is sorted and drops duplicates: its first and last elements bound every draw, and its
  // size is the number of distinct values.
  EXPECT_GE(*pitches.begin(), 0.8f);
  EXPECT_LE(*pitches.rbegin(), 1.1f);
  EXPECT_GE(*offsets.begin(), 0.0f);
  EXPECT_LE(*offsets.rbegin(), 1.0f);
  // Forty draws from a continuous range: a constant would give one value.
  EXPECT_GT(pitches.size(), 30u);
  EXPECT_GT(offsets.size(), 30u);
}

TEST_F(SceneBehavioursTest, RandomStartTimeReplaysTheSameStateFromARandomPoint) {
  std::set<float> times;
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* fish = Object("fish");
    engine::Animator* animator = Animate(fish);
    fish->AddComponent<RandomStartTime>();
    // A zero-length frame leaves the random start point as the only contribution to the time. With
    // a 0.02 second step, a start at 0.99 of the one-second clip would read 1.01 and break the
    // upper bound.
    engine.RunFrame(0.0);  // started, and no time played yet
    engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(state.fullPath, "Base.Idle");
    EXPECT_GE(state.normalizedTime, 0.0f);
    EXPECT_LE(state.normalizedTime, 1.0f);
    times.insert(state.normalizedTime);
  }
  EXPECT_GT(times.size(), 30u);
}

TEST_F(SceneBehavioursTest, StateBehavioursActWhenTheirStateIsLeftOrEntered) {
  // Removal when the state ends, and not before.
  engine::GameObject* splash = Object("splash");
  engine::Animator* splashAnimator = Animate(splash, "DestroyOnExit");
  engine::Ref<engine::GameObject> splashRef = splash;
  // 60 frames of 0.02 seconds make 1.2 seconds, past the end of the one-second clip, so this also
  // shows that wrapping round a loop does not count as leaving the state.
  for (int i = 0; i < 60; ++i) Frame();  // the state loops on: still there
  ASSERT_TRUE(splashRef);
  splashAnimator->SetTrigger("Done");
  Frame();
  EXPECT_FALSE(splashRef);

  // A collider below the animator switched on with the state and off when it is left.
  engine::GameObject* moulin = Object("moulin");
  engine::GameObject* mouth = Object("mouth", moulin);
  auto* collider = mouth->AddComponent<engine::BoxCollider2D>();
  // Switched off first, so that finding it on after a frame can only be the work of the state
  // behaviour.
  collider->SetEnabled(false);
  engine::Animator* moulinAnimator = Animate(moulin, "EnableColliderOnState");
  Frame();
  EXPECT_TRUE(collider->enabled()) << "entering the default state counts";
  moulinAnimator->SetTrigger("Done");
  Frame();
  EXPECT_FALSE(collider->enabled());
}

// The solid-contact notifications, through a real contact: a ball rolls into a wall, rests against
// it, and is lifted away.
TEST_F(SceneBehavioursTest, SolidContactsRunTheirListsWhenTheConditionAllowsAndPassTheContact) {
  struct Case {
    const char* name;
    bool hasCondition, answer;
    bool runs;
  };
  for (const Case& c :
       {Case{"no condition", false, false, true}, Case{"condition says yes", true, true, true},
        Case{"condition says no", true, false, false}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject* wall = Object("wall");
    wall->AddComponent<engine::BoxCollider2D>();
    auto* event = wall->AddComponent<Collider2DEvent>();
    engine::GameObject* ball = Object("ball");
    ball->transform().SetPosition({-2.0f, 0.0f, 0.0f});
    ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    // At 5 units a second the 40 frames below, 0.8 seconds, would carry the ball 4 units, from -2
    // to 2, so the wall at 0 is in its way. Gravity is off to keep the path level.
    body->SetVelocity({5.0f, 0.0f});
    std::vector<std::string> calls;
    event->collisionEnterEvent.push_back([&] { calls.push_back("enter"); });
    event->collisionStayEvent.push_back([&] { calls.push_back("stay"); });
    event->collisionExitEvent.push_back([&] { calls.push_back("exit"); });
    // A trigger-side condition must not filter solid contacts.
    event->customColliderCondition.push_back([](engine::Collider2D&) { return false; });
    std::vector<std::string> touchedBy;
    if (c.hasCondition) {
      event->customCollisionCondition.push_back(
          [&, answer = c.answer](const engine::Collision2D& hit) {
            touchedBy.push_back(hit.collider().gameObject().name());
            return answer;
          });
    }
    for (int i = 0; i < 40; ++i) Frame();
    // Moving the ball away ends the contact, and clearing its velocity keeps it from returning.
    // The frames that follow let physics notice and report the exit.
    ball->transform().SetPosition({-6.0f, 0.0f, 0.0f});
    body->SetVelocity({0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) Frame();

    if (c.runs) {
      // One enter, at least one stay and one exit make three. Stopping here also keeps `front` and
      // `back` off an empty vector.
      ASSERT_GE(calls.size(), 3u);
      EXPECT_EQ(calls.front(), "enter");
      EXPECT_EQ(calls.back(), "exit");
      // Everything but the first and last call must be a stay, so 30 calls need 28 of them. This
      // rules out a second enter or exit in between.
      EXPECT_EQ(std::count(calls.begin(), calls.end(), "stay"), long(calls.size()) - 2);
    } else {
      EXPECT_TRUE(calls.empty());
    }
    if (c.hasCondition) {
      ASSERT_FALSE(touchedBy.empty());
      EXPECT_EQ(touchedBy.front(), "ball") << "the condition hears of the other object's collider";
    }
    // The callbacks refer to `calls` and `touchedBy`, which end with this pass, so the objects
    // have to go before then. The frame lets the removal take effect, and the next case meets no
    // leftover wall or ball.
    engine::Destroy(wall);
    engine::Destroy(ball);
    Frame();
  }
}

}  // namespace
}  // namespace glacium
