// Ducks: walking in ten seconds, standing on the ground, swimming, falling and finishing.
#include <gtest/gtest.h>

#include "tests/duckdrop/duck_drop_fixture.h"

namespace glacium::testing {
namespace {

using DuckTest = DuckDropTest;
using engine::Vector3;

TEST_F(DuckTest, AWalkTakesTenSecondsWhateverThePathsLength) {
  for (float length : {4.0f, 40.0f}) {
    SCOPED_TRACE(length);
    // High above everything, so no ground moves it.
    auto path = Line({0.0f, 500.0f, 0.0f}, {length, 500.0f, 0.0f});
    Duck& duck = MakeDuck(path);
    duck.ChangeState(DuckState::WALKING);
    Frames(50);
    EXPECT_NEAR(duck.normalisedSplinePoint, 0.5f, 1e-4f);
    EXPECT_NEAR(duck.transform().position().x, 0.5f * length, 1e-3f * length);
    // 99 frames stand at 0.99, just short of the end. Two more make 101, so the rounding of a
    // hundred added float steps cannot decide the result.
    Frames(49);
    EXPECT_EQ(duck.CurrentState(), DuckState::WALKING);
    Frames(2);
    EXPECT_EQ(duck.CurrentState(), DuckState::DISPOSING);
    EXPECT_TRUE(Duck::SamePoint(duck.transform().position(), path->GetPoint(1.0f)));
  }
}

struct GroundCase {
  const char* name;
  Vector3 point;
  Vector3 expected;
};

// Each case gives a point and where it must end up. A ray that meets no ground hands the point
// back as it was.
class DuckGroundTest : public DuckDropTest, public ::testing::WithParamInterface<GroundCase> {};

// The ground runs along y = 0 from x -10 to 8; the ray starts 10 above the point and is 100 long.
TEST_P(DuckGroundTest, APointIsPutOnTheGroundBelowTheRaysStart) {
  Ground(-10.0f, 8.0f, 0.0f);
  // Solid, but not ground.
  engine::GameObject* wall = Scene().CreateGameObject("Wall");
  // The wall covers y 1.5 to 2.5 around x = -5, between the ray's start at 15 and the ground. A
  // ray that hit every layer would answer 2.5 instead of 0.
  wall->transform().SetPosition({-5.0f, 2.0f, 0.0f});
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
  Frame();
  const GroundCase& c = GetParam();
  Vector3 adjusted = Duck::GetAdjustedPosition(c.point);
  EXPECT_NEAR(adjusted.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(adjusted.y, c.expected.y, 1e-4f);
  EXPECT_EQ(adjusted.z, c.expected.z);
}

// The pairs sit just either side of the ray's two ends. From y = -9.9 the ray starts at 0.1 and
// still meets the ground, from -10.1 it starts at -0.1, already below it. From 89 it runs from 99
// to -1 and hits, from 91 it stops at 1 and misses.
INSTANTIATE_TEST_SUITE_P(
    Ray, DuckGroundTest,
    ::testing::Values(GroundCase{"Above", {2, 5, 0}, {2, 0, 0}},
                      GroundCase{"DepthIsDropped", {2, 5, 3}, {2, 0, 0}},
                      GroundCase{"GroundJustUnderTheRaysStart", {2, -9.9f, 0}, {2, 0, 0}},
                      GroundCase{"GroundAboveTheRaysStart", {2, -10.1f, 0}, {2, -10.1f, 0}},
                      GroundCase{"GroundNearTheRaysEnd", {2, 89, 0}, {2, 0, 0}},
                      GroundCase{"GroundBeyondTheRaysEnd", {2, 91, 0}, {2, 91, 0}},
                      GroundCase{"NoGround", {20, 5, 0}, {20, 5, 0}},
                      GroundCase{"OtherLayersAreNotGround", {-5, 5, 0}, {-5, 0, 0}}),
    [](const ::testing::TestParamInfo<GroundCase>& info) { return info.param.name; });

// The ground holds the duck at y = 0 while its path ends at y = 1, so it never stands on the end
// point. 120 frames are 12 s, two more than a walk takes, and show that spent time alone does not
// finish a duck.
TEST_F(DuckTest, ADuckWhosePathEndsOverGroundNeverFinishes) {
  Ground(-10.0f, 20.0f, 0.0f);
  Duck& duck = MakeDuck(Line({0.0f, 1.0f, 0.0f}, {5.0f, 1.0f, 0.0f}));
  duck.ChangeState(DuckState::WALKING);
  Frames(120);
  EXPECT_EQ(duck.CurrentState(), DuckState::WALKING);
  EXPECT_NEAR(duck.transform().position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(duck.transform().position().y, 0.0f, 1e-4f);
}

struct CrossingCase {
  const char* name;
  DipState pond;
  MoulinState moulin;
  DuckState after;  // once the duck has had time to cross
};

class DuckCrossingTest : public DuckDropTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(DuckCrossingTest, AWalkingDuckMeetsAPondAsItsStateSays) {
  const CrossingCase& c = GetParam();
  Ground(-10.0f, 20.0f, 0.0f);
  IceDip& pond = MakePond(0.0f, 0.5f);
  // With both rates at zero the fill stays put, so a filling pond cannot run full and start
  // draining, nor a draining one run empty, before the duck arrives.
  pond.fillRate = 0.0f;
  pond.drainRate = 0.0f;
  // The path is 16 long, so a duck covers 0.16 a frame. It touches the area, which starts at x =
  // -1, after about 30 frames, and the shaft takes 20 more, so 60 frames are enough for each
  // outcome.
  Duck& duck = MakeDuck(Line({-6.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}));
  Frame();
  pond.ChangeState(c.pond);
  pond.currentFillAmount = c.pond == DipState::EMPTY ? 0.0f : 0.5f;
  // Written after the pond's ChangeState, because a pond that starts draining opens its moulin and
  // would overwrite the state the case asks for.
  pond.LinkedMoulin()->currentState = c.moulin;
  // Warm enough to hold a filling or draining pond, cold enough to keep a frozen one, and not
  // cold enough to close the moulin.
  pond.SetCurrentTemperature(c.pond == DipState::FROZEN || c.pond == DipState::EMPTY ? 0.4f : 0.5f);
  duck.ChangeState(DuckState::WALKING);
  bool linked = false;
  for (int i = 0; i < 60; ++i) {
    Frame();
    // The link is sampled every frame, since a duck that walks on has dropped it again by the end
    // of the loop.
    linked = linked || duck.linkedIceDip == &pond;
  }
  EXPECT_TRUE(linked);
  EXPECT_EQ(duck.CurrentState(), c.after);
  if (c.after == DuckState::WALKING) {
    EXPECT_GT(duck.transform().position().x, 2.0f);
    EXPECT_EQ(duck.linkedIceDip, nullptr);  // dropped on leaving the pond's area
  } else {
    EXPECT_EQ(duck.linkedIceDip, &pond);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ponds, DuckCrossingTest,
    ::testing::Values(CrossingCase{"FrozenIsWalkedOver", DipState::FROZEN, MoulinState::OPEN,
                                   DuckState::WALKING},
                      CrossingCase{"EmptyAndClosedIsWalkedThrough", DipState::EMPTY,
                                   MoulinState::CLOSED, DuckState::WALKING},
                      // Down the shaft and finished at its end.
                      CrossingCase{"EmptyWithAnOpenMoulinSwallowsIt", DipState::EMPTY,
                                   MoulinState::OPEN, DuckState::DISPOSING},
                      CrossingCase{"DrainingSwallowsIt", DipState::DRAINING, MoulinState::OPEN,
                                   DuckState::DISPOSING},
                      CrossingCase{"FillingIsSwumIn", DipState::FILLING, MoulinState::CLOSED,
                                   DuckState::SWIMMING}),
    [](const ::testing::TestParamInfo<CrossingCase>& info) { return info.param.name; });

// Brings a duck as far as swimming in a pond that holds its state: the rates are zero and the
// temperature equals the threshold, at which a filling pond goes on filling.
class SwimmingDuckTest : public DuckDropTest {
 protected:
  SwimmingDuckTest() {
    Ground(-10.0f, 20.0f, 0.0f);
    pond = &MakePond(0.0f, 0.5f);
    pond->fillRate = 0.0f;
    pond->drainRate = 0.0f;
    path = Line({-6.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    duck = &MakeDuck(path);
    Frame();
    pond->ChangeState(DipState::FILLING);
    pond->SetCurrentTemperature(0.5f);
    duck->ChangeState(DuckState::WALKING);
    // Stops at the first change of state. The cap of 60 frames only prevents an endless loop, so
    // each test asserts first that the duck really swims.
    for (int i = 0; i < 60 && duck->CurrentState() == DuckState::WALKING; ++i) Frame();
  }
  IceDip* pond = nullptr;
  Duck* duck = nullptr;
  std::shared_ptr<engine::BezierSpline> path;
};

TEST_F(SwimmingDuckTest, ASwimmingDuckHoldsItsPlaceAndWalksOnFromItWhenThePondFreezes) {
  ASSERT_EQ(duck->CurrentState(), DuckState::SWIMMING);
  Vector3 swamAt = duck->transform().position();
  Frames(30);
  EXPECT_NEAR(duck->transform().position().x, swamAt.x, 1e-3f);
  pond->SetCurrentTemperature(0.4f);
  Frame();  // the pond freezes, and the duck after it walks on from where it swam
  Frame();  // one step of walking
  EXPECT_EQ(duck->CurrentState(), DuckState::WALKING);
  EXPECT_EQ(duck->linkedIceDip, nullptr);
  // Turns the x where it swam back into a fraction of the path from -6 to 10: x = -1.2 would give
  // 4.8 / 16 = 0.3. One walking frame adds 0.1 s / 10 s = 0.01, and the tolerance is small enough
  // to tell one step from none or two.
  float resumedFrom = (swamAt.x + 6.0f) / 16.0f;
  EXPECT_NEAR(duck->normalisedSplinePoint, resumedFrom + 0.01f, 2e-3f);
}

TEST_F(SwimmingDuckTest, ASwimmingDuckFallsWhenItsPondDrainsAndFinishesAtTheShaftsEnd) {
  ASSERT_EQ(duck->CurrentState(), DuckState::SWIMMING);
  pond->ChangeState(DipState::DRAINING);
  // This frame only switches the duck to the shaft's spline, with its progress back at zero.
  // Movement starts in the next one.
  Frame();
  EXPECT_EQ(duck->CurrentState(), DuckState::FALLING);
  EXPECT_EQ(duck->normalisedSplinePoint, 0.0f);
  Frame();  // 0.1 s at 2 units a second down the shaft from its start at the pond
  EXPECT_NEAR(duck->transform().position().y, -0.2f, 1e-3f);
  EXPECT_NEAR(duck->transform().position().x, 0.0f, 1e-4f);
  // The shaft is 4 long at 2 units a second, so the fall needs 20 frames in all.
  Frames(25);
  EXPECT_EQ(duck->CurrentState(), DuckState::DISPOSING);
  EXPECT_TRUE(Duck::SamePoint(duck->transform().position(), {0.0f, -4.0f, 0.0f}));
  EXPECT_EQ(duck->linkedIceDip, pond);  // a falling duck keeps its pond
}

TEST_F(DuckTest, WhilePausedADuckNeitherMovesNorChangesState) {
  Ground(-10.0f, 20.0f, 0.0f);
  IceDip& pond = MakePond(0.0f, 0.5f);
  // Ponds keep changing while the game is paused, so without this the pond would go on filling
  // during the ten paused frames.
  pond.fillRate = 0.0f;
  // The path starts at the edge of the pond's area, so the duck is in contact from the first
  // frame, while the pond is still empty and lets it walk.
  Duck& duck = MakeDuck(Line({-1.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}));
  duck.ChangeState(DuckState::WALKING);
  Frame();
  pond.ChangeState(DipState::FILLING);
  pond.SetCurrentTemperature(0.6f);
  director.Pause(true);
  Vector3 before = duck.transform().position();
  Frames(10);
  EXPECT_EQ(duck.transform().position(), before);
  EXPECT_EQ(duck.CurrentState(), DuckState::WALKING);
  director.Pause(false);
  Frame();
  EXPECT_EQ(duck.CurrentState(), DuckState::SWIMMING);
}

TEST_F(DuckTest, ReleasingAFinishedDuckSendsItFromThePathsStart) {
  auto path = Line({0.0f, 500.0f, 0.0f}, {4.0f, 500.0f, 0.0f});
  Duck& duck = MakeDuck(path);
  duck.ChangeState(DuckState::WALKING);
  Frames(30);
  duck.ChangeState(DuckState::DISPOSING);
  Vector3 finishedAt = duck.transform().position();
  Frames(3);
  EXPECT_EQ(duck.transform().position(), finishedAt);  // it waits where it finished
  // From DISPOSING the walk starts over at once, without waiting for a frame, whereas a swimming
  // duck walks on from its place.
  duck.ChangeState(DuckState::WALKING);
  EXPECT_EQ(duck.normalisedSplinePoint, 0.0f);
  EXPECT_EQ(duck.transform().position(), path->GetPoint(0.0f));
}

TEST_F(DuckTest, WalkingAgainClearsThePondAndRestartsTheWalkingLook) {
  Duck& duck = MakeDuck(Line({0.0f, 500.0f, 0.0f}, {4.0f, 500.0f, 0.0f}));
  engine::GameObject* body = Scene().CreateGameObject("Body");
  engine::Animator& look = Animate(*body, "anim/duck.json");
  duck.animationController = &look;
  IceDip& pond = MakePond(50.0f);
  duck.ChangeState(DuckState::WALKING);
  Frames(2);
  ASSERT_EQ(look.GetCurrentAnimatorStateInfo(0).name, "Walking");
  duck.linkedIceDip = &pond;
  // Entering the state the duck is already in is not ignored: it drops the link set by hand above
  // and starts the animation again.
  duck.ChangeState(DuckState::WALKING);
  EXPECT_EQ(duck.linkedIceDip, nullptr);
  // A frame of zero length lets the animator act on the restart without moving time on, so the
  // normalised time is exactly 0.
  Frame(0.0);
  EXPECT_FLOAT_EQ(look.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

}  // namespace
}  // namespace glacium::testing
