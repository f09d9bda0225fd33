/*
 * Checks when trigger contacts begin, continue and end, as the contact logs on the objects record
 * them. A test places a box and usually a ball, runs frames of one 0.02 s step and compares the
 * logged lines. Contacts are started or ended by motion, by the layer matrix, by switching or
 * destroying objects and components, and by moving a transform. Loops that run several cases in
 * one scene destroy their objects and run a step before the next case, so no old pair is left at
 * the origin.
 */
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace engine::physics_test {
namespace {

class TriggerTest : public PhysicsScene {
 protected:
  void SetUp() override {
    penguin = LayerMask::AddLayer("Penguin");
    environment = LayerMask::AddLayer("Environment");
  }
  void TearDown() override {
    // The matrix is changed through static calls rather than through the fixture's engine, so each
    // ordered pair is set back to meeting and no ignored pair reaches the next test.
    for (int a = 0; a < LayerMask::MAX_LAYERS; ++a)
      for (int b = 0; b < LayerMask::MAX_LAYERS; ++b) Physics2D::IgnoreLayerCollision(a, b, false);
  }
  /// A penguin sliding right at 5 units/s from x = -2 through a trigger at the origin.
  GameObject* SlidingPenguin() {
    GameObject* mover = Ball("Penguin", {-2, 0}, RigidbodyType2D::DYNAMIC, penguin);
    // 5 units/s over a 0.02 s step is 0.1 units a step. The ball first touches the box with its
    // centre at x = -0.75, half the box plus the radius, after about 12 steps.
    mover->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    return mover;
  }

  int penguin = -1;
  int environment = -1;
};

TEST_F(TriggerTest, BodyPassingThroughTriggerEntersOnceStaysWhileInsideAndExitsOnce) {
  GameObject* trigger = Box("Pickup", {0, 0}, true, environment);
  GameObject* mover = SlidingPenguin();
  Steps(60);  // 6 units: well past the trigger

  for (auto [log, other] : {std::pair{&LogOf(trigger), "Penguin"}, {&LogOf(mover), "Pickup"}}) {
    SCOPED_TRACE(other);
    const auto& events = log->events;
    // Enter, at least one stay, and exit. It is an ASSERT because front() and back() below need a
    // list that is not empty.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), std::string("enter ") + other);
    EXPECT_EQ(events.back(), std::string("exit ") + other);
    EXPECT_EQ(log->Count(std::string("enter ") + other), 1);
    EXPECT_EQ(log->Count(std::string("exit ") + other), 1);
    // Inside for about (1 + 0.5) units at 0.1 units a step.
    EXPECT_EQ(log->Count(std::string("stay ") + other), int(events.size()) - 2);
    EXPECT_NEAR(int(events.size()) - 2, 15, 2);
  }
}

TEST_F(TriggerTest, CollisionMatrixDecidesWhichLayersMeet) {
  struct Case {
    const char* name;
    int ignoreA, ignoreB;  // -1: nothing ignored
    bool meets;
  };
  const Case cases[] = {
      {"nothing ignored", -1, -1, true},
      {"penguin and environment ignored", penguin, environment, false},
      {"the same pair given the other way round", environment, penguin, false},
      {"an unrelated pair ignored", penguin, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.ignoreA >= 0) Physics2D::IgnoreLayerCollision(c.ignoreA, c.ignoreB);
    // Asked in one fixed order, even for the case that ignored the pair the other way round, so
    // the matrix has to be symmetric.
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(penguin, environment), !c.meets);
    GameObject* trigger = Box("Pickup", {0, 0}, true, environment);
    GameObject* mover = SlidingPenguin();
    // Carries the ball 2 units, from -2 to about 0: well inside the trigger, but not out of it
    // again.
    Steps(20);
    EXPECT_EQ(LogOf(trigger).Count("enter Penguin"), c.meets ? 1 : 0);
    EXPECT_EQ(LogOf(mover).events.empty(), !c.meets);
    Destroy(trigger);
    Destroy(mover);
    Steps(1);
    // Clears the pair this case ignored. Otherwise the last case, which expects a meeting, would
    // still find penguin and environment ignored.
    TearDown();
  }
}

TEST_F(TriggerTest, IgnoringTheLayersWhileInsideEndsTheContact) {
  GameObject* trigger = Box("Pickup", {0, 0}, true, environment);
  // A kinematic ball with no velocity stays where it is, so only the change to the matrix can end
  // this contact.
  Ball("Penguin", {0, 0}, RigidbodyType2D::KINEMATIC, penguin);
  Steps(3);
  Physics2D::IgnoreLayerCollision(penguin, environment);
  Steps(3);
  // The first three steps give enter, stay, stay. The fourth gives the exit, and the fifth and
  // sixth must add nothing.
  std::vector<std::string> expected = {"enter Penguin", "stay Penguin", "stay Penguin",
                                       "exit Penguin"};
  EXPECT_EQ(LogOf(trigger).events, expected);
}

TEST_F(TriggerTest, ChangingTheObjectsLayerRefiltersAtTheNextStep) {
  Physics2D::IgnoreLayerCollision(penguin, environment);
  GameObject* trigger = Box("Pickup", {0, 0}, true, environment);
  GameObject* mover = Ball("Penguin", {0, 0}, RigidbodyType2D::KINEMATIC, penguin);
  Steps(2);
  EXPECT_TRUE(LogOf(trigger).events.empty());
  // Layer 0 is not part of the ignored pair. Neither object moves, so an overlap that was filtered
  // out until now has to count as a new contact.
  mover->SetLayer(0);
  Steps(1);
  EXPECT_EQ(LogOf(trigger).events, std::vector<std::string>{"enter Penguin"});
}

// Every way a collider can stop being in the world tells both sides (those still alive and
// active) one exit at once, and nothing more afterwards.
TEST_F(TriggerTest, LeavingByDisablingDeactivatingOrDestroyingTellsExit) {
  struct Case {
    const char* name;
    void (*leave)(GameObject& trigger, GameObject& mover);
    // Whether each side's own log gets the exit. An object that is itself deactivated or destroyed
    // is not told.
    bool triggerTold, moverTold;
    bool atOnce = true;  // false: told at the next step
  };
  const Case cases[] = {
      {"trigger collider disabled",
       [](GameObject& t, GameObject&) { t.GetComponent<Collider2D>()->SetEnabled(false); }, true,
       true},
      {"mover collider disabled",
       [](GameObject&, GameObject& m) { m.GetComponent<Collider2D>()->SetEnabled(false); }, true,
       true},
      {"mover rigidbody disabled (its collider falls back to a static body)",
       [](GameObject&, GameObject& m) { m.GetComponent<Rigidbody2D>()->SetEnabled(false); }, true,
       true, false},
      {"mover deactivated", [](GameObject&, GameObject& m) { m.SetActive(false); }, true, false},
      {"mover destroyed", [](GameObject&, GameObject& m) { Destroy(&m); }, true, false},
      {"trigger destroyed", [](GameObject& t, GameObject&) { Destroy(&t); }, false, true},
      {"mover collider component destroyed",
       [](GameObject&, GameObject& m) { Destroy(m.GetComponent<Collider2D>()); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Held by Ref because some cases destroy one of the two, and the checks below must ask whether
    // it still exists before they read its log.
    Ref<GameObject> trigger = Box("Pickup", {0, 0}, true);
    Ref<GameObject> mover = Ball("Penguin", {0, 0}, RigidbodyType2D::KINEMATIC);
    Steps(2);
    ASSERT_EQ(LogOf(trigger.Get()).events,
              (std::vector<std::string>{"enter Penguin", "stay Penguin"}));
    c.leave(*trigger, *mover);
    engine.RunFrame(0.0);  // ends the frame, where destruction happens, with no step
    // Without its rigidbody the ball is as static as the box, and two static colliders do not
    // meet, so the contact ends once a step is run.
    if (!c.atOnce) Steps(1);
    if (trigger) {
      EXPECT_EQ(LogOf(trigger.Get()).Count("exit Penguin"), c.triggerTold ? 1 : 0);
      // Enter and stay from the two steps before, plus the exit if this side is told: 3 or 2
      // lines.
      EXPECT_EQ(LogOf(trigger.Get()).events.size(), c.triggerTold ? 3u : 2u);
    }
    if (mover) {
      EXPECT_EQ(LogOf(mover.Get()).Count("exit Pickup"), c.moverTold ? 1 : 0);
    }
    // More steps must bring no second exit and no late stay. The same counts are expected again
    // afterwards.
    Steps(3);
    if (trigger) {
      EXPECT_EQ(LogOf(trigger.Get()).events.size(), c.triggerTold ? 3u : 2u);
    }
    if (mover) {
      EXPECT_EQ(LogOf(mover.Get()).events.size(), c.moverTold ? 3u : 2u);
    }
    Destroy(trigger.Get());
    Destroy(mover.Get());
    Steps(1);
  }
}

TEST_F(TriggerTest, ReenabledColliderEntersAgain) {
  GameObject* trigger = Box("Pickup", {0, 0}, true);
  GameObject* mover = Ball("Penguin", {0, 0}, RigidbodyType2D::KINEMATIC);
  Steps(1);
  auto* collider = mover->GetComponent<Collider2D>();
  collider->SetEnabled(false);
  // No step runs between off and on, so the exit has to come from the switch itself. Comparing
  // overlaps only at steps would show no change and log a stay.
  collider->SetEnabled(true);
  Steps(1);
  std::vector<std::string> expected = {"enter Penguin", "exit Penguin", "enter Penguin"};
  EXPECT_EQ(LogOf(trigger).events, expected);
}

TEST_F(TriggerTest, DestroyingTheOtherObjectInsideTheEnterHandlerIsSafe) {
  // What a hazard pickup does to the penguin that touches it.
  class Hazard : public Component {
   public:
    // Destruction waits for the end of the frame, so the other object still exists while the
    // remaining handlers of this contact run.
    void OnTriggerEnter2D(Collider2D& other) override { Destroy(&other.gameObject()); }
  };
  GameObject* trigger = Box("Seal", {0, 0}, true);
  trigger->AddComponent<Hazard>();
  Ref<GameObject> mover = Ball("Penguin", {0, 0}, RigidbodyType2D::KINEMATIC);
  Steps(2);
  EXPECT_FALSE(mover);
  // The first frame logs the enter and, as it ends, the exit of the destroyed penguin. The second
  // frame must not add a stay.
  std::vector<std::string> expected = {"enter Penguin", "exit Penguin"};
  EXPECT_EQ(LogOf(trigger).events, expected);
}

// What a pickup does when it is collected. Which side of a pair hears first depends on where the
// colliders happen to live in memory; with the handler on both sides the first one always has it.
TEST_F(TriggerTest, BothSidesEnterBeforeAnyExitWhenTheFirstEnterHandlerSwitchesItsColliderOff) {
  class SwitchOffOnEnter : public Component {
   public:
    // Ends the contact while the other side may not have heard its enter yet, so the exits have to
    // wait until both enters are delivered.
    void OnTriggerEnter2D(Collider2D&) override {
      gameObject().GetComponent<Collider2D>()->SetEnabled(false);
    }
  };
  // Both objects write into one list, so the order across them shows.
  class SharedLog : public Component {
   public:
    // Not owned. It points at a list local to one pass of the loop below, so the objects must be
    // destroyed before that pass ends.
    std::vector<std::string>* events = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { Add("enters", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("exits", other); }

   private:
    void Add(const char* what, Collider2D& other) {
      events->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
  };
  struct Case {
    const char* name;
    bool onTrigger, onMover;
  };
  for (const Case& c :
       {Case{"the pickup switches off", true, false}, Case{"the penguin switches off", false, true},
        Case{"both switch off", true, true}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> events;
    Ref<GameObject> trigger = Box("Pickup", {0, 0}, true);
    Ref<GameObject> mover = Ball("Penguin", {0, 0}, RigidbodyType2D::KINEMATIC);
    for (GameObject* object : {trigger.Get(), mover.Get()})
      object->AddComponent<SharedLog>()->events = &events;
    if (c.onTrigger) trigger->AddComponent<SwitchOffOnEnter>();
    if (c.onMover) mover->AddComponent<SwitchOffOnEnter>();
    Steps(3);
    ASSERT_EQ(events.size(), 4u);
    // The first two lines must be the enters and the last two the exits. Each half is sorted on
    // its own, because the order of the two sides within a half is not fixed.
    std::vector<std::string> enters(events.begin(), events.begin() + 2);
    std::vector<std::string> exits(events.begin() + 2, events.end());
    std::sort(enters.begin(), enters.end());
    std::sort(exits.begin(), exits.end());
    EXPECT_EQ(enters, (std::vector<std::string>{"Penguin enters Pickup", "Pickup enters Penguin"}));
    EXPECT_EQ(exits, (std::vector<std::string>{"Penguin exits Pickup", "Pickup exits Penguin"}));
    Destroy(trigger.Get());
    Destroy(mover.Get());
    Steps(1);
  }
}

TEST_F(TriggerTest, TransformMovedKinematicBodyMeetsStaticTrigger) {
  // The box spans x = 2.5 to 3.5 and the duck's radius is 0.25, so they overlap while the duck is
  // between 2.25 and 3.75. Of the positions below, only 3 and 3.2 are inside.
  GameObject* trigger = Box("Goal", {3, 0}, true);
  GameObject* duck = Ball("Duck", {0, 0}, RigidbodyType2D::KINEMATIC);
  std::vector<size_t> eventsAt;
  for (float x : {1.0f, 2.0f, 3.0f, 3.2f, 5.0f, 6.0f}) {
    duck->transform().SetPosition({x, 0});
    Steps(1);
    eventsAt.push_back(LogOf(trigger).events.size());
  }
  std::vector<std::string> expected = {"enter Duck", "stay Duck", "exit Duck"};
  EXPECT_EQ(LogOf(trigger).events, expected);
  EXPECT_EQ(LogOf(duck).events, (std::vector<std::string>{"enter Goal", "stay Goal", "exit Goal"}));
  // Met in the very step it was moved into the trigger, and left in the step it was moved out.
  EXPECT_EQ(eventsAt, (std::vector<size_t>{0, 0, 1, 2, 3, 3}));
  // Kinematic bodies are not read back: the transform stays where it was put.
  EXPECT_EQ(duck->transform().position(), Vector3(6, 0, 0));
}

TEST_F(TriggerTest, TwoStaticCollidersNeverMeet) {
  GameObject* trigger = Box("Goal", {0, 0}, true);
  // Neither box has a rigidbody, so both are static. They overlap completely, so distance cannot
  // be the reason for the empty log.
  Box("Wall", {0, 0}, false);
  Steps(3);
  EXPECT_TRUE(LogOf(trigger).events.empty());
}

}  // namespace
}  // namespace engine::physics_test
