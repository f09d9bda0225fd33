// Goals: the registry, counting ducks, the countdown and the random choice of the next goal.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/destroy.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "tests/duckdrop/duck_drop_fixture.h"

namespace glacium::testing {
namespace {

class GoalTest : public DuckDropTest {
 protected:
  /// A duck's collider, for telling a goal that a duck came through.
  engine::Collider2D& DuckCollider() {
    // Made on first use and then reused, so several calls count the same duck several times. It
    // stands 500 up, where it cannot touch a goal by itself.
    if (!duck) duck = &MakeDuck(Line({0.0f, 500.0f, 0.0f}, {1.0f, 500.0f, 0.0f}));
    return *duck->gameObject().GetComponent<engine::Collider2D>();
  }
  Duck* duck = nullptr;
};

TEST_F(GoalTest, AGoalRegistersAndHidesWhenEnabledAndLeavesTheRegistryWhenDestroyed) {
  // The registry is static and shared by the whole process, so sizes are compared with the one
  // found here.
  std::size_t before = Goal::AllGoals().size();
  Goal& goal = MakeGoal(0.0f);
  EXPECT_EQ(Goal::AllGoals().size(), before + 1);
  EXPECT_EQ(Goal::AllGoals().back(), &goal);
  EXPECT_FALSE(goal.gameObject().activeSelf());
  goal.ChangeState(GoalState::ACTIVE);
  goal.ChangeState(GoalState::INACTIVE);
  EXPECT_EQ(Goal::AllGoals().size(), before + 1);  // showing again registers nothing more
  engine::Destroy(&goal.gameObject());
  // The entry is checked only after a frame, which gives the destruction time to take effect.
  Frame();
  EXPECT_EQ(Goal::AllGoals().size(), before);
}

// The score is the number of ducks times the goal's points, 3 * 5 = 15, and taking it sets the
// count back to zero, so a second take gives nothing.
TEST_F(GoalTest, DucksCountedInOneCountdownAreTakenOnceAsPointsEach) {
  Goal& goal = MakeGoal(0.0f, 1.0f, 5);
  goal.ChangeState(GoalState::ACTIVE);
  for (int i = 0; i < 3; ++i) goal.OnTriggerEnter2D(DuckCollider());
  EXPECT_EQ(goal.CurrentState(), GoalState::COUNTDOWN);
  EXPECT_EQ(goal.TakeStoredScore(), 15);
  EXPECT_EQ(goal.TakeStoredScore(), 0);

  // Only ducks count.
  engine::GameObject* stone = Scene().CreateGameObject("Stone");
  // The stone has a collider but no Duck component, so the count stays at the zero left by the
  // take.
  goal.OnTriggerEnter2D(*stone->AddComponent<engine::CircleCollider2D>());
  EXPECT_EQ(goal.hitDuckCounter, 0);
}

TEST_F(GoalTest, AShownGoalWaitsForItsFirstDuckAndThenCountsDownStrictlyPastItsTime) {
  Goal& goal = MakeGoal(0.0f, 1.0f);
  Frame();
  goal.ChangeState(GoalState::ACTIVE);
  // 12.5 s pass against an active time of 1 s: the time runs only from the first duck.
  Frames(50, 0.25);
  EXPECT_EQ(goal.CurrentState(), GoalState::ACTIVE);
  EXPECT_TRUE(goal.IsActive());
  goal.OnTriggerEnter2D(DuckCollider());
  // 0.25 has an exact binary form, so four frames add up to exactly 1 and test the strict
  // comparison. The fifth reaches 1.25 and ends the countdown; had the second duck restarted it,
  // the goal would still be counting.
  Frames(4, 0.25);  // exactly the active time
  EXPECT_EQ(goal.CurrentState(), GoalState::COUNTDOWN);
  goal.OnTriggerEnter2D(DuckCollider());  // a later duck does not start it again
  Frame(0.25);
  EXPECT_EQ(goal.CurrentState(), GoalState::INACTIVE);
  EXPECT_FALSE(goal.IsActive());
  EXPECT_FALSE(goal.gameObject().activeSelf());
  EXPECT_EQ(goal.timer, 0.0f);
  EXPECT_EQ(goal.hitDuckCounter, 2);  // kept for the director to take
}

TEST_F(GoalTest, TheCountdownRunsOnWhileTheMiniGameIsPaused) {
  Goal& goal = MakeGoal(0.0f, 1.0f);
  goal.ChangeState(GoalState::ACTIVE);
  goal.OnTriggerEnter2D(DuckCollider());
  director.Pause(true);
  // 1.25 s of paused frames, just past the active time of 1 s.
  Frames(5, 0.25);
  EXPECT_EQ(goal.CurrentState(), GoalState::INACTIVE);
}

TEST_F(GoalTest, ShownGoalsAreWhiteAndHiddenOnesGrey) {
  Goal& goal = MakeGoal(0.0f);
  auto* sprite = goal.gameObject().AddComponent<engine::SpriteRenderer>();
  goal.spriteRenderer = sprite;
  goal.ChangeState(GoalState::ACTIVE);
  EXPECT_EQ(sprite->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  goal.ChangeState(GoalState::INACTIVE);
  EXPECT_EQ(sprite->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(GoalTest, TheNextGoalIsNeverTheOneThatEndedAndTwoGoalsAlternate) {
  // A fixed seed makes the draws the same on every run.
  engine::Random::InitState(7);
  Goal& first = MakeGoal(0.0f);
  Goal& second = MakeGoal(3.0f);
  Goal* shown = Goal::StartRandomGoal(nullptr);
  ASSERT_NE(shown, nullptr);
  for (int i = 0; i < 20; ++i) {
    Goal::EndGoals();
    // Leaving out the goal that was just shown leaves one candidate out of two, so the pair must
    // alternate.
    Goal* next = Goal::StartRandomGoal(shown);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, shown);
    EXPECT_TRUE(next->IsActive());
    shown = next;
  }

  // With three, every other goal comes up, and never the last.
  Goal& third = MakeGoal(6.0f);
  std::set<Goal*> seen;
  for (int i = 0; i < 60; ++i) {
    Goal::EndGoals();
    Goal* next = Goal::StartRandomGoal(shown);
    EXPECT_NE(next, shown);
    seen.insert(next);
    shown = next;
  }
  // 60 draws are ample for each of the three to come up, including the two that existed before the
  // third was made.
  EXPECT_EQ(seen, (std::set<Goal*>{&first, &second, &third}));
}

TEST_F(GoalTest, WithNoOtherGoalToShowTheChoiceIsReportedAndReturnsNone) {
  Goal& only = MakeGoal(0.0f);
  // The only goal is the one left out, so nothing remains to choose and one error is logged.
  // Passing null leaves none out, and the same goal is then returned.
  EXPECT_EQ(Goal::StartRandomGoal(&only), nullptr);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Goal::StartRandomGoal(nullptr), &only);
}

// Ending the goals takes no score: the count outlives the hiding, so it can still be collected
// afterwards.
TEST_F(GoalTest, EndingTheGoalsHidesThemAndKeepsTheirCounts) {
  Goal& goal = MakeGoal(0.0f);
  goal.ChangeState(GoalState::ACTIVE);
  goal.OnTriggerEnter2D(DuckCollider());
  Goal::EndGoals();
  EXPECT_EQ(goal.CurrentState(), GoalState::INACTIVE);
  EXPECT_EQ(goal.hitDuckCounter, 1);
}

}  // namespace
}  // namespace glacium::testing
