// The Zaza Vira director: its states, the game's clock and labels, the result stored against the
// level's best, and the spawner that releases the ducks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/destroy.h"
#include "engine/ui/text.h"
#include "play/load_level_script.h"
#include "tests/duckdrop/duck_drop_fixture.h"

namespace glacium::testing {
namespace {

using State = DuckDropDirector::GameState;

// The director under test comes from `MakeDirector`; the base's own `director` member serves just
// for the pause switch. A test sets saved values first, makes the director, calls `StartGame` and
// then moves time with `Frame`, feeding points in through `Score`. The scene holds the pond and
// the goals, so the pointers kept here are plain views of them.
class DirectorTest : public DuckDropTest {
 protected:
  /// A director wired as the scene wires it (three ducks released half a second apart on a path
  /// high above everything, one pond, two goals, level 17 with thresholds 10, 20 and 30) and
  /// woken, so it waits in `INITIALISE`.
  DuckDropDirector& MakeDirector(float timeLimit = 60.0f, int maxDuckCount = 3,
                                 int moveDelay = 500) {
    engine::Scene& scene = Scene();
    // Fields and listeners are filled in between `BeginBuild` and `EndBuild`, because the director
    // wakes as the build ends. By the time this method returns, "initialise" is already in
    // `notified` and the labels are written; a listener added later would miss that first notice.
    scene.BeginBuild();
    pond = &MakePond(50.0f);
    goals = {&MakeGoal(-30.0f), &MakeGoal(-20.0f)};
    engine::GameObject* object = scene.CreateGameObject("Director");
    auto* made = object->AddComponent<DuckDropDirector>();
    made->timeLimit = timeLimit;
    made->maxDuckCount = maxDuckCount;
    made->moveDelay = moveDelay;
    // At height 500 the walking ducks stay clear of the pond and the goals near y = 0, so points
    // come from `Score` alone and the expected totals stay exact.
    made->duckPathSpline = Line({0.0f, 500.0f, 0.0f}, {10.0f, 500.0f, 0.0f});
    made->allIceDips = {pond};
    // The layer is copied to a local so that the template's function holds a plain number and does
    // not depend on the fixture's `this`.
    int layer = duckLayer;
    made->duckTemplate = engine::Template("Duck", [layer](engine::GameObject& duck) {
      duck.SetLayer(layer);
      duck.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
      duck.AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
      duck.AddComponent<Duck>();
    });
    made->levelDetails.id = 17;
    made->levelDetails.bronzeScore = 10;
    made->levelDetails.silverScore = 20;
    made->levelDetails.goldScore = 30;
    made->timeUI = Label("Time");
    made->scoreUI = Label("Score");
    made->highScoreUI = Label("High Score");
    made->evaluationScoreUI = Label("Result Score");
    made->evaluationStarsAndMoneyUI = Label("Result Rewards");
    made->onInitialise.push_back([this] { notified.push_back("initialise"); });
    made->onGameStart.push_back([this] { notified.push_back("start"); });
    made->onGameEvaluation.push_back([this] { notified.push_back("evaluation"); });
    scene.EndBuild();
    return *made;
  }
  engine::Text* Label(const std::string& name) {
    return Scene().CreateGameObject(name)->AddComponent<engine::Text>();
  }
  static std::string Text(const engine::Ref<engine::Text>& label) { return label->text(); }
  static int Count(const DuckDropDirector& d, DuckState state) {
    int n = 0;
    // A reference to a destroyed duck tests false, so such a duck is skipped before its state is
    // read. The comparison adds 0 or 1.
    for (const auto& duck : d.allDucks) n += duck && duck->CurrentState() == state;
    return n;
  }
  /// Counts `ducks` ducks through the goal shown now.
  void Score(DuckDropDirector& d, int ducks) {
    // A failed `ASSERT` leaves just this helper, not the test that called it, so the test goes on
    // and may fail again further down.
    ASSERT_TRUE(d.currentGoal);
    engine::GameObject* passer = Scene().CreateGameObject("Passing Duck");
    auto* collider = passer->AddComponent<engine::CircleCollider2D>();
    passer->AddComponent<Duck>();
    // The goal's trigger handler is called directly with the same collider each time, with no
    // physics step involved. Each call counts as one duck: with the 5 points that `MakeGoal` gives
    // by default, two calls are worth 10.
    for (int i = 0; i < ducks; ++i) d.currentGoal->OnTriggerEnter2D(*collider);
  }

  IceDip* pond = nullptr;
  std::vector<Goal*> goals;
  std::vector<std::string> notified;
};

TEST_F(DirectorTest, TheSceneOpensWaitingWithTheLevelsBestOnItsLabels) {
  // The saved values must be in place before `MakeDirector`, since the best score is put on its
  // label while the director wakes.
  PrefsManager::SetPointsForLevel(17, 40);
  PrefsManager::SetStarsForLevel(17, 2);
  DuckDropDirector& d = MakeDirector();
  EXPECT_EQ(d.CurrentState(), State::INITIALISE);
  EXPECT_EQ(notified, std::vector<std::string>{"initialise"});
  EXPECT_EQ(Text(d.scoreUI), "SCORE: 0");
  EXPECT_EQ(Text(d.highScoreUI), "HIGH SCORE: 40");
  EXPECT_EQ(Text(d.evaluationScoreUI), "Score: 0");
  EXPECT_EQ(Text(d.evaluationStarsAndMoneyUI), "Stars: 0\nCoins: 0");
  EXPECT_TRUE(Logged("Current Zaza Vira Score (ID:17) = 2"));
  EXPECT_TRUE(Logged("ZAZA VIRA DIRECTOR: Change State from INITIALISE to INITIALISE"));
  EXPECT_TRUE(d.allDucks.empty());
}

TEST_F(DirectorTest, TheLevelComesWithTheCarrierWhenThereIsOne) {
  // The carrier has to exist before the director wakes. `MakeDirector` sets level 17, and the 18
  // found afterwards shows that the carrier's details replace those set on the director, for the
  // best score as well.
  engine::GameObject* carrier = Scene().CreateGameObject(LoadLevelScript::CARRIER_NAME);
  carrier->AddComponent<LoadLevelScript>()->levelDetails.id = 18;
  PrefsManager::SetPointsForLevel(18, 7);
  DuckDropDirector& d = MakeDirector();
  EXPECT_EQ(d.levelDetails.id, 18);
  EXPECT_EQ(Text(d.highScoreUI), "HIGH SCORE: 7");
}

TEST_F(DirectorTest, StartingMakesTheDucksAndReleasesTheFirstAtOnceAndAgainDoesNothing) {
  DuckDropDirector& d = MakeDirector();
  d.Pause(true);
  d.StartGame();
  EXPECT_EQ(d.CurrentState(), State::IN_GAME);
  EXPECT_FALSE(DuckDropDirector::IsPaused());  // a game starts unpaused
  ASSERT_EQ(d.allDucks.size(), 3u);
  EXPECT_EQ(Count(d, DuckState::WALKING), 1);
  EXPECT_EQ(Count(d, DuckState::IDLE), 2);
  EXPECT_EQ(notified, (std::vector<std::string>{"initialise", "start"}));
  Frames(3);
  // Ducks and timer are copied after three frames so that the second `StartGame` can be compared
  // with a game already under way. A restart would bring new ducks, a timer back at zero and a
  // third notice.
  std::vector<engine::Ref<Duck>> ducks = d.allDucks;
  float timer = d.timer;
  d.StartGame();
  EXPECT_EQ(d.allDucks, ducks);
  EXPECT_EQ(d.timer, timer);
  EXPECT_EQ(notified.size(), 2u);
  EXPECT_TRUE(Logged("ZAZA VIRA DIRECTOR: Start Game"));
}

TEST_F(DirectorTest, DucksAreReleasedOnePerMoveDelayOfRealTime) {
  DuckDropDirector& d = MakeDirector();
  d.StartGame();
  // The first duck left at 0 s and the delay is 500 ms, so four frames of 0.1 s are one short of
  // the second release. The third duck follows five frames later, at 1.0 s.
  Frames(4);  // 0.4 s
  EXPECT_EQ(Count(d, DuckState::WALKING), 1);
  Frame();  // 0.5 s
  EXPECT_EQ(Count(d, DuckState::WALKING), 2);
  Frames(5);
  EXPECT_EQ(Count(d, DuckState::WALKING), 3);
}

TEST_F(DirectorTest, TheTimeLabelCountsDownInWholeSecondsWithTwoDigits) {
  DuckDropDirector& d = MakeDirector();
  d.StartGame();
  // After this short frame 59.984 s are left, which shows as 60 because the label rounds to the
  // nearest second and does not cut off.
  Frame(0.016);
  EXPECT_EQ(Text(d.timeUI), "60 seconds");
  struct Case {
    float seconds;
    const char* shown;
  };
  // Halves round up (5.5 gives "06"), a time below zero stays at "00", and two digits are a
  // minimum, so 123.4 gives "123".
  for (Case c : {Case{60.0f, "60"}, Case{5.4f, "05"}, Case{5.5f, "06"}, Case{0.4f, "00"},
                 Case{-0.2f, "00"}, Case{123.4f, "123"}})
    EXPECT_EQ(DuckDropDirector::FormatSeconds(c.seconds), c.shown) << c.seconds;
}

TEST_F(DirectorTest, TheResultComesInTheFirstFrameAtTheLimitAndPausedTimeDoesNotCount) {
  DuckDropDirector& d = MakeDirector(1.0f);
  d.StartGame();
  // Quarter seconds are exact in binary, so the timer can be compared with `==`. Two frames give
  // 0.5, the ten paused ones add nothing, the next gives 0.75 and the last reaches the limit of
  // 1.0, which already counts as time up.
  Frames(2, 0.25);
  d.Pause(true);
  Frames(10, 0.25);
  EXPECT_EQ(d.timer, 0.5f);
  EXPECT_EQ(d.CurrentState(), State::IN_GAME);
  d.Pause(false);
  Frame(0.25);
  EXPECT_EQ(d.CurrentState(), State::IN_GAME);
  Frame(0.25);
  EXPECT_EQ(d.CurrentState(), State::EVALUATION);
  EXPECT_EQ(Count(d, DuckState::DISPOSING), 3);
  EXPECT_EQ(notified.back(), "evaluation");
}

TEST_F(DirectorTest, TheFirstGoalShowsInTheFirstStepAndAnEndedGoalsDucksScoreAtTheNextStep) {
  DuckDropDirector& d = MakeDirector();
  d.StartGame();
  Frame();
  ASSERT_TRUE(d.currentGoal);
  Goal* first = d.currentGoal.Get();
  EXPECT_TRUE(first->IsActive());
  // The two ducks are worth 10 points, but the director adds them in the step after the goal has
  // gone inactive, and in that same step it shows the other goal.
  Score(d, 2);
  first->ChangeState(GoalState::INACTIVE);  // as its countdown ends
  Frame();
  EXPECT_EQ(d.score, 10);
  EXPECT_EQ(Text(d.scoreUI), "SCORE: 10");
  EXPECT_NE(d.currentGoal.Get(), first);
  EXPECT_TRUE(d.currentGoal->IsActive());
}

TEST_F(DirectorTest, DucksOfTheLastGoalScoreAndTheStarsOfThatScoreAreStored) {
  DuckDropDirector& d = MakeDirector(1.0f);
  d.StartGame();
  // The goal appears in this frame and stays for 1 s, so it is still open when the second half
  // second ends the game. Its 10 points must be added before the result is worked out: they just
  // meet the bronze threshold of 10, which gives one star.
  Frame(0.5);
  Score(d, 2);  // its countdown is still running when the time is up
  Frame(0.5);
  ASSERT_EQ(d.CurrentState(), State::EVALUATION);
  EXPECT_EQ(d.score, 10);
  EXPECT_EQ(d.ScoreSystem().ThresholdsMet(), 1);
  EXPECT_EQ(PrefsManager::GetPointsForLevel(17), 10);
  EXPECT_EQ(PrefsManager::GetStarsForLevel(17), 1);
  EXPECT_EQ(PrefsManager::Points(), 10);
  EXPECT_EQ(Text(d.evaluationScoreUI), "Score: 10");
  EXPECT_EQ(Text(d.evaluationStarsAndMoneyUI), "Stars: 1\nCoins: 10");
  EXPECT_FALSE(d.currentGoal->IsActive());  // every goal hidden
}

TEST_F(DirectorTest, AnOldSavesBestShowsAndANewBestShowsAtOnceAndIsThereInTheNextRun) {
  // A settings file as earlier versions of the game wrote it.
  const std::filesystem::path file = folder / "old-save.json";
  std::ofstream(file) << R"({"version":1,"int":{"Points17":8,"Stars17":0,"Points":8,"Stars":0},)"
                      << R"("float":{"Volume":1.0}})";
  // Opening the file swaps the store that `PrefsManager` reads, so it has to happen before the
  // director wakes and fetches the best score.
  PrefsManager::Open(file);
  DuckDropDirector& d = MakeDirector(1.0f);
  d.evaluationHighScoreUI = Label("Result High Score");
  EXPECT_EQ(Text(d.highScoreUI), "HIGH SCORE: 8");
  d.StartGame();
  Frame(0.5);
  // Three ducks make 15, which beats the saved 8. The total grows by the whole score and not by
  // the gain over the old best: 8 + 15 = 23. Opening the file again below shows that both numbers
  // reached the disk.
  Score(d, 3);
  Frame(0.5);
  ASSERT_EQ(d.CurrentState(), State::EVALUATION);
  // Not only once the next game starts: the result shows the best it has just set.
  EXPECT_EQ(Text(d.highScoreUI), "HIGH SCORE: 15");
  EXPECT_EQ(Text(d.evaluationHighScoreUI), "HIGH SCORE: 15");
  PrefsManager::Open(file);
  EXPECT_EQ(PrefsManager::GetPointsForLevel(17), 15);
  EXPECT_EQ(PrefsManager::Points(), 23);
  EXPECT_EQ(Text(MakeDirector().highScoreUI), "HIGH SCORE: 15");
}

TEST_F(DirectorTest, AScoreEqualToTheBestIsNoNewBestButStillAddsToThePoints) {
  PrefsManager::SetPointsForLevel(17, 10);  // the total is 10 now
  // Ten points would earn one star, so the 2 still stored at the end shows that an equal score
  // leaves the level's record alone, while the total goes from 10 to 20.
  PrefsManager::SetStarsForLevel(17, 2);
  DuckDropDirector& d = MakeDirector(1.0f);
  d.StartGame();
  Frame(0.5);
  Score(d, 2);
  Frame(0.5);
  ASSERT_EQ(d.score, 10);
  EXPECT_EQ(PrefsManager::GetPointsForLevel(17), 10);
  EXPECT_EQ(PrefsManager::GetStarsForLevel(17), 2);
  EXPECT_EQ(PrefsManager::Points(), 20);
  // Stored, not only in memory.
  engine::SettingsStore saved(folder / "settings.json");
  EXPECT_EQ(saved.GetInt("Points"), 20);
}

TEST_F(DirectorTest, ARestartFromTheResultMakesNewDucksAndStartsFromZero) {
  DuckDropDirector& d = MakeDirector(1.0f);
  d.StartGame();
  Frame(0.5);
  Score(d, 3);
  Frame(0.5);
  ASSERT_EQ(d.CurrentState(), State::EVALUATION);
  std::vector<engine::Ref<Duck>> old = d.allDucks;
  // The pond is left frozen and half full on purpose, so that the checks after `StartGame` can
  // tell a reset from a pond that was never touched.
  pond->ChangeState(DipState::FROZEN);
  pond->currentFillAmount = 0.5f;
  d.StartGame();
  EXPECT_EQ(d.CurrentState(), State::IN_GAME);
  EXPECT_EQ(d.score, 0);
  EXPECT_EQ(pond->CurrentState(), DipState::EMPTY);
  EXPECT_EQ(pond->currentFillAmount, 0.0f);
  for (Goal* goal : goals) EXPECT_FALSE(goal->IsActive());
  // The best of the last game shows now that a new one starts.
  EXPECT_EQ(Text(d.highScoreUI), "HIGH SCORE: 15");
  ASSERT_EQ(d.allDucks.size(), 3u);
  // The old ducks are looked at after one more frame, short enough that no further release falls
  // due. Their references then test false, while the three new ducks are still there.
  Frame(0.01);
  for (const auto& duck : old) EXPECT_FALSE(duck) << "the last game's ducks are gone";
  for (const auto& duck : d.allDucks) EXPECT_TRUE(duck);
}

TEST_F(DirectorTest, PausedFinishedDucksQueueEachFrameAndQueuedDucksAreReleasedAfterTheEnd) {
  DuckDropDirector& d = MakeDirector(60.0f, 1, 1000);
  d.StartGame();  // the one duck walks; the spawner waits a second
  // The duck is marked as finished by hand, so the spawner finds it ready to go out again. While
  // the game is paused the duck keeps this state and is queued again each frame, which leaves
  // several entries for a single duck.
  d.allDucks[0]->ChangeState(DuckState::DISPOSING);
  d.Pause(true);
  Frames(13);  // the wait ends at 1 s; then every paused frame queues the duck once more
  EXPECT_EQ(d.allDucks[0]->CurrentState(), DuckState::DISPOSING);  // nothing released
  d.Pause(false);
  Frame();
  EXPECT_EQ(d.allDucks[0]->CurrentState(), DuckState::WALKING);
  // The state is changed directly, so the game ends without running out its 60 s. The queue is
  // kept through this change, and the spawner runs on until it is empty.
  d.ChangeState(State::EVALUATION);
  EXPECT_EQ(d.allDucks[0]->CurrentState(), DuckState::DISPOSING);
  // The entries still queued are released one a second although the game is over.
  Frames(11);
  EXPECT_EQ(d.allDucks[0]->CurrentState(), DuckState::WALKING);
  Frames(5);
  EXPECT_TRUE(d.IsRoutineRunning("DuckSpawner"));  // at least two more entries were queued
  Frames(30);
  EXPECT_FALSE(d.IsRoutineRunning("DuckSpawner"));
}

TEST_F(DirectorTest, TheSpawnerEndsSoonAfterTheResultWhenNothingIsQueued) {
  DuckDropDirector& d = MakeDirector(1.0f, 1, 100);
  d.StartGame();
  // The limit is reached in the fourth of these frames. The remaining 1.5 s are far more than the
  // 100 ms between releases, so the spawner has time to see that the game is over.
  Frames(10, 0.25);
  ASSERT_EQ(d.CurrentState(), State::EVALUATION);
  EXPECT_FALSE(d.IsRoutineRunning("DuckSpawner"));
}

TEST_F(DirectorTest, ADestroyedDirectorsSpawnerReleasesNoMoreDucks) {
  DuckDropDirector& d = MakeDirector();
  d.StartGame();
  // The references are copied because `d` may not be used once its object is destroyed, which is
  // also why the ducks are counted by hand below. In 2 s the spawner would have released both
  // waiting ducks, at 0.5 s and 1.0 s.
  std::vector<engine::Ref<Duck>> ducks = d.allDucks;
  engine::Destroy(&d.gameObject());
  Frames(20);
  int idle = 0;
  for (const auto& duck : ducks) idle += duck && duck->CurrentState() == DuckState::IDLE;
  EXPECT_EQ(idle, 2);
}

TEST_F(DirectorTest, ThePauseFlagIsSharedAndOutlivesTheDirector) {
  DuckDropDirector& d = MakeDirector();
  d.Pause(true);
  // The flag is a plain switch and not a count: two calls with true are undone by a single false.
  d.Pause(true);
  d.Pause(false);
  EXPECT_FALSE(DuckDropDirector::IsPaused());
  d.Pause(true);
  engine::Destroy(&d.gameObject());
  Frame();
  EXPECT_TRUE(DuckDropDirector::IsPaused());
}

TEST_F(DirectorTest, WhilePausedTheStepAndItsReadOutAreSkipped) {
  DuckDropDirector& d = MakeDirector();
  engine::Text* debug = Label("Debug");
  d.DEBUG_text = debug;
  Frame();
  EXPECT_EQ(debug->text(), "STATE: INITIALISE | TEMP: 0 | TIME: 00s");
  d.StartGame();
  d.SetTemperature(0.5f);
  Frames(30);
  EXPECT_EQ(debug->text(), "STATE: IN_GAME | TEMP: 0.5 | TIME: 03s");
  EXPECT_EQ(pond->CurrentTemperature(), 0.5f);
  d.Pause(true);
  // The new temperature is given during the pause, and neither the pond nor the read-out sees it,
  // since the director hands it on in its step. The read-out's time counts up: 30 frames of 0.1 s
  // show as "03s".
  d.SetTemperature(0.9f);
  Frames(10);
  EXPECT_EQ(debug->text(), "STATE: IN_GAME | TEMP: 0.5 | TIME: 03s");
  EXPECT_EQ(pond->CurrentTemperature(), 0.5f);  // ponds keep the last temperature they got
}

TEST_F(DirectorTest, NoDucksAreMadeWhenTheTemplateHasNone) {
  DuckDropDirector& d = MakeDirector();
  // The template is replaced after waking and still takes effect, because ducks are made in
  // `StartGame`. Three ducks are wanted but one error is logged, so making them stops at the first
  // failure, and the game then runs without ducks.
  d.duckTemplate = engine::Template("Stone", [](engine::GameObject&) {});
  d.StartGame();
  EXPECT_TRUE(d.allDucks.empty());
  EXPECT_EQ(errors.size(), 1u);
  Frames(5);
  EXPECT_EQ(d.CurrentState(), State::IN_GAME);
}

}  // namespace
}  // namespace glacium::testing
