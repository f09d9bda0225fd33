/*
 * Drives a GameManager through level starts, pauses, game over and the menu, and checks what
 * reaches the timer, the simulation, the creature managers, the settings and the result card. A
 * typical test calls SetLevelDetails, moves time on with RunFrame or sets a state by hand, then
 * reads the outcome from the manager or PrefsManager. The fixtures build on each other: the base
 * opens the settings, the next adds manager and simulation, and a third adds the creature
 * director. The singleton tests make their own managers, because a second one beside a live one is
 * removed.
 */
#include "play/game_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "creatures/creature_director.h"
#include "creatures/pickup.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/destroy.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "play/game_feedback_ui.h"
#include "presentation/camera_controller.h"
#include "progress/prefs_manager.h"
#include "simulation/glacium_system.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

using State = GameManager::GameState;

// A manager joined by hand to a simulation in the same scene. The pointers do not own the objects.
class GameManagerTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    manager_ = MakeManager();
    driver_ = engine::SceneManager::GetActiveScene()
                  .CreateGameObject("GlaciumSystem")
                  ->AddComponent<GlaciumSystem>();
    manager_->glaciumSystem = driver_;
  }

  GameManager* manager_ = nullptr;
  GlaciumSystem* driver_ = nullptr;
};

TEST_F(GameManagerTest, LevelStartEntersPlayWithAFullTimerAndTheLevelsThresholds) {
  Level level = IceLevel(4);
  level.goldScore = 10;  // given out of order: the smallest still counts as bronze
  level.bronzeScore = 30;
  level.inputVolume = 7.0f;
  manager_->SetLevelDetails(level);
  EXPECT_EQ(manager_->CurrentState(), State::INGAME);
  EXPECT_EQ(manager_->currLevelID, 4);
  ASSERT_NE(manager_->GameTimer(), nullptr);
  EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 62.0f);
  EXPECT_TRUE(driver_->runSimulation);
  EXPECT_FLOAT_EQ(driver_->currentInputVolumeRate, 7.0f);
  // Of the thresholds 10, 20 and 30 a score of 10 reaches just the smallest, whichever field it
  // was given in.
  manager_->ScoreSystem().SetCurrentScore(10);
  EXPECT_EQ(manager_->ScoreSystem().ThresholdsMet(), 1);
}

TEST_F(GameManagerTest, PauseStopsTheModelAndKeepsTheTimerWhileGameOverStartsAFreshOne) {
  manager_->SetLevelDetails(IceLevel(1));
  // Two ticks take the timer from 62 to 60. The third frame falls in the pause, so 60 is still
  // expected after resuming.
  engine_.RunFrame(1.0);
  engine_.RunFrame(1.0);
  manager_->SetCurrentState(State::PAUSED);
  EXPECT_FALSE(driver_->runSimulation);
  engine_.RunFrame(1.0);  // paused: nothing ticks
  manager_->SetCurrentState(State::INGAME);
  EXPECT_TRUE(driver_->runSimulation);
  EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 60.0f);

  manager_->SetCurrentState(State::GAMEOVER);
  EXPECT_FALSE(driver_->runSimulation);
  EXPECT_TRUE(driver_->iceBlocks.empty());
  // Entering play from a pause went on at 60, but entering it from game over starts again at the
  // full 62.
  manager_->SetCurrentState(State::INGAME);
  EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 62.0f);
}

TEST_F(GameManagerTest, TheTickThatUsesUpTheLastSecondEndsTheGameThroughTheFrameStep) {
  manager_->SetLevelDetails(IceLevel(1));
  // After 61 ticks 62 - 61 = 1 second is left and the game still runs. The next tick brings the
  // timer to exactly zero, which must already count as the end.
  for (int tick = 1; tick <= 61; ++tick) engine_.RunFrame(1.0);
  EXPECT_EQ(manager_->CurrentState(), State::INGAME);
  EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 1.0f);
  engine_.RunFrame(1.0);
  EXPECT_EQ(manager_->CurrentState(), State::GAMEOVER);
  EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 0.0f);
}

TEST_F(GameManagerTest, AFrameLongerThanTheTimeLeftEndsTheGameInThatFrame) {
  manager_->SetLevelDetails(IceLevel(1));
  for (int tick = 0; tick < 61; ++tick) engine_.RunFrame(1.0);
  // One second is left and the frame lasts 1.5, so a plain subtraction would give -0.5. The timer
  // has to stop at zero.
  engine_.RunFrame(1.0 + 0.5);
  EXPECT_EQ(manager_->CurrentState(), State::GAMEOVER);
  EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 0.0f);
}

TEST_F(GameManagerTest, GameOverStoresPointsAndStarsOnceAndForgetsTheLevel) {
  manager_->SetLevelDetails(IceLevel(6));
  manager_->ScoreSystem().SetCurrentScore(25);
  manager_->SetCurrentState(State::GAMEOVER);
  // Repeating the state must not store the result twice: the total stays 25 and does not become
  // 50.
  manager_->SetCurrentState(State::GAMEOVER);
  EXPECT_EQ(PrefsManager::GetPointsForLevel(6), 25);
  EXPECT_EQ(PrefsManager::Points(), 25);
  // A score of 25 passes the thresholds 10 and 20 but not 30, which makes two stars.
  EXPECT_EQ(PrefsManager::GetStarsForLevel(6), 2);
  EXPECT_EQ(PrefsManager::Stars(), 2);
  // An id of -1 means that no level is current, so a later state change has no level to store a
  // result for.
  EXPECT_EQ(manager_->currLevelID, -1);
}

// The goal is followed on the model's steps while the level runs, stored when met at game over
// and told on the result card either way; it never touches points or stars.
TEST_F(GameManagerTest, GameOverStoresAMetGoalAndTheCardSaysWhetherItWasMet) {
  // A minimum volume of 0 is met from the start, and one of a million is out of reach in the two
  // seconds that are run.
  struct Case {
    float minVolume;
    bool met;
    const char* line;
  } cases[] = {{0.0f, true, "result.goalMet"}, {1.0e6f, false, "result.goalNotMet"}};
  for (const Case& c : cases) {
    auto* feedback = engine::SceneManager::GetActiveScene()
                         .CreateGameObject("GameFeedbackUI")
                         ->AddComponent<GameFeedbackUI>();
    feedback->gameOverTextGoal = engine::SceneManager::GetActiveScene()
                                     .CreateGameObject("Goal")
                                     ->AddComponent<engine::Text>();
    // The two cases share one settings file, so each uses its own level id. Otherwise the goal
    // stored by the first would make the second look met.
    Level level = IceLevel(c.met ? 4 : 5);
    level.inputVolume = 2.0f;
    LevelGoal goal;
    goal.text = "level.1.goal";
    goal.kind = LevelGoal::Kind::ICE_VOLUME;
    goal.min = c.minVolume;
    goal.seconds = 1.0f;
    level.goal = goal;
    manager_->SetLevelDetails(level);
    // 100 frames of 0.02 s are 2 s, twice the time the goal must be held. The held time is still
    // expected to read 1, so it stops counting once the goal is met.
    for (int frame = 0; frame < 100; ++frame) engine_.RunFrame(0.02);
    ASSERT_NE(manager_->Goal(), nullptr);
    EXPECT_FLOAT_EQ(manager_->Goal()->HeldSeconds(), c.met ? 1.0f : 0.0f);
    manager_->SetCurrentState(State::GAMEOVER);
    EXPECT_EQ(PrefsManager::GoalMetInLevel(level.id), c.met);
    // No points were scored, so a met goal must not bring a star by itself.
    EXPECT_EQ(PrefsManager::GetStarsForLevel(level.id), 0);
    EXPECT_EQ(feedback->gameOverTextGoal->text(),
              Locale::Format(c.line, Locale::Text("level.1.goal")));
    // The card is destroyed and a frame run before the next round makes its own, so that the
    // manager does not meet two cards at once.
    engine::Destroy(&feedback->gameObject());
    engine_.RunFrame(0.02);
  }
}

// A classroom level never ends, so its goal is stored as soon as it is met.
TEST_F(GameManagerTest, AClassroomLevelStoresItsGoalOnceMet) {
  Level level = IceLevel(3);
  level.enableClassroomMode = true;
  level.inputVolume = 2.0f;
  LevelGoal goal;
  goal.text = "level.3.goal";
  goal.kind = LevelGoal::Kind::ICE_VOLUME;
  goal.min = 0.0f;
  goal.seconds = 1.0f;
  level.goal = goal;
  manager_->SetLevelDetails(level);
  // 40 frames of 0.02 s are 0.8 s, short of the 1 s the goal must be held. The 20 frames after
  // that bring it to 1.2 s, and the goal must then be stored with the level still in play.
  for (int frame = 0; frame < 40; ++frame) engine_.RunFrame(0.02);
  EXPECT_FALSE(PrefsManager::GoalMetInLevel(3));
  for (int frame = 0; frame < 20; ++frame) engine_.RunFrame(0.02);
  EXPECT_TRUE(PrefsManager::GoalMetInLevel(3));
  EXPECT_EQ(manager_->CurrentState(), State::INGAME);
}

TEST_F(GameManagerTest, AClassroomLevelNeverEndsAndShowsItsRegionsTutorialObject) {
  struct Case {
    bool greenland;
    bool antarcticaShown;
    bool greenlandShown;
  } cases[] = {{false, true, false}, {true, false, true}};
  for (const Case& c : cases) {
    auto* antarctica = engine::SceneManager::GetActiveScene().CreateGameObject("a");
    auto* greenland = engine::SceneManager::GetActiveScene().CreateGameObject("g");
    // Both objects start hidden, so the one found active afterwards was shown by the level start.
    antarctica->SetActive(false);
    greenland->SetActive(false);
    manager_->tutorialInstanceAntarctica = antarctica;
    manager_->tutorialInstanceGreenland = greenland;
    Level level = IceLevel(2);
    level.enableClassroomMode = true;
    level.greenlandMode = c.greenland;
    manager_->SetLevelDetails(level);
    // 70 ticks would end an ordinary level of 62 s. Here the state stays in play and the timer
    // does not move from its full value.
    for (int tick = 0; tick < 70; ++tick) engine_.RunFrame(1.0);
    EXPECT_EQ(manager_->CurrentState(), State::INGAME) << c.greenland;
    EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 62.0f);
    EXPECT_EQ(antarctica->activeSelf(), c.antarcticaShown) << c.greenland;
    EXPECT_EQ(greenland->activeSelf(), c.greenlandShown) << c.greenland;
    // Leaving for the menu ends this level, so the next case starts its own from outside play.
    manager_->SetCurrentState(State::MENU);
  }
}

// A camera with a controller and both framings set, so a pan moves it 10 units left.
CameraController* FramedCamera(const std::string& name) {
  // The left framing is at x = 0 and the right one at x = 10, both at the same depth, so the
  // progress of a pan can be read from x alone.
  engine::GameObject* camera = engine::SceneManager::GetActiveScene().CreateGameObject(name);
  camera->AddComponent<engine::Camera>();
  auto* controller = camera->AddComponent<CameraController>();
  controller->bottomLeftPosition = {0, 0, -10};
  controller->cameraLeftPosition = {0, 0, -10};
  controller->cameraRightPosition = {10, 0, -10};
  return controller;
}

TEST_F(GameManagerTest, TheMainCameraPansOnlyInPlayAndAlsoInAClassroomLevel) {
  CameraController* controller = FramedCamera("Camera");  // made after the game manager
  Level level = IceLevel(2);
  level.enableClassroomMode = true;
  manager_->SetLevelDetails(level);
  // The paused frame is as long as the one in play. Had it counted, the controller's time would be
  // 0.8 at the end instead of 0.4.
  manager_->SetCurrentState(State::PAUSED);
  engine_.RunFrame(0.4);
  EXPECT_FLOAT_EQ(controller->time, 0.0f);
  manager_->SetCurrentState(State::INGAME);
  engine_.RunFrame(0.4);
  EXPECT_FLOAT_EQ(controller->time, 0.4f);
  // The pan goes from x = 10 towards 0. At time 0.4 it has covered 4 of the 10 units, which leaves
  // 6.
  EXPECT_FLOAT_EQ(controller->transform().position().x, 6.0f);
}

// The game manager outlives scenes; the camera of the next one is the one it pans.
TEST_F(GameManagerTest, OnceItsCameraIsGoneTheNextMainCameraIsPanned) {
  CameraController* first = FramedCamera("First Camera");
  manager_->SetLevelDetails(IceLevel(2));
  engine_.RunFrame(0.4);
  EXPECT_FLOAT_EQ(first->time, 0.4f);
  engine::Destroy(&first->gameObject());
  // This frame runs in play with no camera in the scene, so the manager must get through it
  // without touching the destroyed one.
  engine_.RunFrame(0.4);
  CameraController* second = FramedCamera("Second Camera");
  engine_.RunFrame(0.4);
  // The second camera starts its own pan at zero: it shows one frame's 0.4, not the first camera's
  // time added to it.
  EXPECT_FLOAT_EQ(second->time, 0.4f);
  EXPECT_FLOAT_EQ(second->transform().position().x, 6.0f);
}

TEST_F(GameManagerTest, AQuizLevelStaysInTheMenuStateAndStoresNoPanel) {
  Level level = IceLevel(9);
  level.isQuiz = true;
  level.isDuckDrop = true;  // a quiz wins
  manager_->SetLevelDetails(level);
  EXPECT_EQ(manager_->CurrentState(), State::MENU);
  EXPECT_TRUE(manager_->isQuizLevel);
  // The level id is kept although no play starts, so the quiz still knows which level it belongs
  // to.
  EXPECT_EQ(manager_->currLevelID, 9);
  EXPECT_FALSE(driver_->runSimulation);
}

TEST_F(GameManagerTest, MissingTemplatesAreReportedAndTheBackgroundIsPlacedFromTheLibrary) {
  Level level = IceLevel(1);
  level.backgroundTemplate = "NoSuchBackground";
  manager_->SetLevelDetails(level);
  // A background that is not in the library is reported by name in the log, and the level start
  // carries on without it.
  EXPECT_TRUE(Logged("GAME MANAGER: Failed to Load NoSuchBackground from GlaciumResources"));

  manager_->Resources().AddTemplateToLibrary(
      engine::Template("Scenery", [](engine::GameObject&) {}, {5, 5, 3}), "TestScenery", false);
  level.backgroundTemplate = "TestScenery";
  manager_->SetLevelDetails(level);
  engine::GameObject* scenery = engine::GameObject::Find("Scenery");
  ASSERT_NE(scenery, nullptr);
  // The template is registered with {5, 5, 3}, yet the scenery has to stand at the origin: the
  // level start sets its position.
  EXPECT_EQ(scenery->transform().position(), engine::Vector3(0, 0, 0));
}

TEST_F(GameManagerTest, MusicSwitchSetsTheMixerAndVolumeTheListener) {
  float decibels = 0.0f;
  // Switched off, the music is set to -80 dB, a ten-thousandth of the amplitude and in effect
  // silence. Switched on it gets -10 dB, not 0. The choice itself is stored in the settings as
  // well.
  manager_->SetPlayMusic(false);
  ASSERT_TRUE(engine::AudioMixer::GetFloat("MusicVolume", &decibels));
  EXPECT_FLOAT_EQ(decibels, -80.0f);
  EXPECT_FALSE(PrefsManager::PlayMusic());
  manager_->SetPlayMusic(true);
  engine::AudioMixer::GetFloat("MusicVolume", &decibels);
  EXPECT_FLOAT_EQ(decibels, -10.0f);

  manager_->SetVolume(0.25f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.25f);
  EXPECT_FLOAT_EQ(PrefsManager::Volume(), 0.25f);
  // The listener's volume is reached through a static call and TearDown does not reset it, so it
  // is put back to full for the tests that follow.
  manager_->SetVolume(1.0f);

  manager_->SetTeacherMode(true);
  EXPECT_TRUE(manager_->TeacherMode());
  PrefsManager::SetTeacherMode(false);  // written elsewhere: nothing is cached
  EXPECT_FALSE(manager_->TeacherMode());
}

// The switch is stored by the menus; the engine's still pictures follow it within a frame, in
// whatever state the game is.
TEST_F(GameManagerTest, TheStoredReduceMotionReachesTheEngineEveryFrame) {
  engine_.RunFrame(0.02);
  EXPECT_FALSE(engine::Application::reduceMotion());
  // This changes only the stored value. The engine's switch follows when the next frame runs,
  // which is why a frame comes before each check.
  PrefsManager::SetReduceMotion(true);
  engine_.RunFrame(0.02);
  EXPECT_TRUE(engine::Application::reduceMotion());
  // Turning it off again checks the other direction and also leaves the engine's shared switch off
  // for later tests.
  PrefsManager::SetReduceMotion(false);
  engine_.RunFrame(0.02);
  EXPECT_FALSE(engine::Application::reduceMotion());
}

/// A manager whose pickup templates are set, so a level start brings its creature managers.
class GameManagerCreaturesTest : public GameManagerTest {
 protected:
  void SetUp() override {
    GameManagerTest::SetUp();
    creatures_ = engine::SceneManager::GetActiveScene()
                     .CreateGameObject("Creatures")
                     ->AddComponent<CreatureDirector>();
    // The templates add nothing to their objects. The tests need just the names, by which
    // NewestName tells one kind from another.
    auto empty = [](engine::GameObject&) {};
    creatures_->collectableTemplate = engine::Template("coin", empty);
    creatures_->greenlandCollectibleTemplate = engine::Template("greenlandCoin", empty);
    creatures_->fishTemplate = engine::Template("fish", empty);
    creatures_->landFishTemplate = engine::Template("landFish", empty);
    creatures_->sealTemplate = engine::Template("seal", empty);
    creatures_->whaleTemplate = engine::Template("whale", empty);
    creatures_->landBearTemplate = engine::Template("landBear", empty);
    creatures_->seaBearTemplate = engine::Template("seaBear", empty);
    // The kill count is static and outlives the director, so without this a test would start with
    // the kills of the one before.
    creatures_->SetKillCount(0);
  }

  CreatureDirector* creatures_ = nullptr;

  // Picks up the newest pickup, then tells its manager, which brings the next one. The list must
  // not be empty, since back() has no element to return then. Tests rely on the successor being
  // last in the list afterwards.
  static void Collect(PickupManager& pickups) {
    pickups.PickupList().back()->CollectPickup();
    pickups.PickupCollected();
  }
  static std::string NewestName(const PickupManager& pickups) {
    return pickups.PickupList().back()->Object()->name();
  }
};

TEST_F(GameManagerCreaturesTest, EachRegionStartsItsOwnCreatureManagers) {
  struct Case {
    bool greenland;
    bool seals;
    bool bears;
  } cases[] = {{false, true, false}, {true, false, true}};
  // The first case is an Antarctic level with seals and the second a Greenland level with bears.
  // Each must leave the other region's manager null, so code that uses either has to check it
  // first.
  for (const Case& c : cases) {
    Level level = IceLevel(1);
    level.greenlandMode = c.greenland;
    manager_->SetLevelDetails(level);
    ASSERT_NE(creatures_->PenguinManager(), nullptr);
    EXPECT_NE(creatures_->CollectableManager(), nullptr);
    EXPECT_NE(creatures_->FishManager(), nullptr);
    EXPECT_EQ(creatures_->SealManager() != nullptr, c.seals) << c.greenland;
    EXPECT_EQ(creatures_->BearManager() != nullptr, c.bears) << c.greenland;
    // One coin is out as soon as the level starts, so Collect can be called on the coin manager
    // without running a frame.
    EXPECT_EQ(creatures_->CollectableManager()->PickupList().size(), 1u);
    manager_->SetCurrentState(State::MENU);
    // The menu forgets penguins, fish and seals; coins and bears stay referenced.
    EXPECT_EQ(creatures_->PenguinManager(), nullptr);
    EXPECT_EQ(creatures_->FishManager(), nullptr);
    EXPECT_EQ(creatures_->SealManager(), nullptr);
    EXPECT_NE(creatures_->CollectableManager(), nullptr);
    EXPECT_EQ(creatures_->BearManager() != nullptr, c.bears);
  }
}

TEST_F(GameManagerCreaturesTest, ThreeCoinsAndAFishMakeTheGameOverPanel) {
  auto* feedback = engine::SceneManager::GetActiveScene()
                       .CreateGameObject("GameFeedbackUI")
                       ->AddComponent<GameFeedbackUI>();
  feedback->gameOverTextPoints = engine::SceneManager::GetActiveScene()
                                     .CreateGameObject("Points")
                                     ->AddComponent<engine::Text>();
  feedback->gameOverTextTotalPoints = engine::SceneManager::GetActiveScene()
                                          .CreateGameObject("Total")
                                          ->AddComponent<engine::Text>();
  feedback->gameOverTextRewards = engine::SceneManager::GetActiveScene()
                                      .CreateGameObject("Rewards")
                                      ->AddComponent<engine::Text>();
  manager_->SetLevelDetails(IceLevel(3));
  // A coin is worth 2 points and a fish 5, so three coins and a fish make 6 + 5 = 11. That passes
  // the bronze threshold of 10 but not the silver one of 20, hence one star.
  for (int coin = 0; coin < 3; ++coin) Collect(*creatures_->CollectableManager());
  Collect(*creatures_->FishManager());
  EXPECT_EQ(manager_->ScoreSystem().CurrentScore(), 11);
  manager_->SetCurrentState(State::GAMEOVER);
  EXPECT_EQ(feedback->gameOverTextPoints->text(), "Coins: 6 points\nFish: 5 points");
  EXPECT_EQ(feedback->gameOverTextTotalPoints->text(), "Total: 11 points");
  EXPECT_EQ(feedback->gameOverTextRewards->text(), "1 of 3 stars");
  // Game over empties the pickup lists but keeps their managers, unlike the menu state, which
  // drops the fish and seal managers altogether.
  EXPECT_TRUE(creatures_->CollectableManager()->PickupList().empty());
  EXPECT_TRUE(creatures_->SealManager()->PickupList().empty());
  EXPECT_EQ(PrefsManager::GetStarsForLevel(3), 1);
}

TEST_F(GameManagerCreaturesTest, TheResultCardSaysWhenTheResultCouldNotBeSaved) {
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before the settings are pointed into it.
  std::ofstream(folder_ / "plain") << "not a folder\n";
  const std::filesystem::path unwritable = folder_ / "plain" / "settings.json";
  struct Case {
    std::filesystem::path prefs;
    std::string best;
    std::string notSaved;
  } cases[] = {
      {folder_ / "settings.json", "Best on this level: 2", ""},
      // Root may write anywhere, so the settings' folder is a plain file instead.
      {unwritable, "", "Progress could not be saved to " + unwritable.string()},
  };
  for (const Case& c : cases) {
    // Opening the settings anew replaces the file the fixture opened. The second case then has no
    // place it can write to, whatever rights the user has.
    PrefsManager::Open(c.prefs);
    auto* feedback = engine::SceneManager::GetActiveScene()
                         .CreateGameObject("GameFeedbackUI")
                         ->AddComponent<GameFeedbackUI>();
    feedback->gameOverTextBest = engine::SceneManager::GetActiveScene()
                                     .CreateGameObject("Best")
                                     ->AddComponent<engine::Text>();
    feedback->gameOverTextNotSaved = engine::SceneManager::GetActiveScene()
                                         .CreateGameObject("Not Saved")
                                         ->AddComponent<engine::Text>();
    manager_->SetLevelDetails(IceLevel(3));
    // One coin gives 2 points, the best result named on the card when saving works. When it does
    // not, the best line stays empty and the message with the path takes its place.
    Collect(*creatures_->CollectableManager());
    manager_->SetCurrentState(State::GAMEOVER);
    EXPECT_EQ(feedback->gameOverTextBest->text(), c.best) << c.prefs;
    EXPECT_EQ(feedback->gameOverTextNotSaved->text(), c.notSaved) << c.prefs;
    engine::Destroy(&feedback->gameObject());
    engine_.RunFrame(0.02);
  }
}

TEST_F(GameManagerCreaturesTest, TheFifteenthKillTurnsLaterSealsIntoWhalesUntilTheNextLevel) {
  manager_->SetLevelDetails(IceLevel(1));
  // Setting 13 leaves room for one kill below the threshold and one that reaches it.
  creatures_->SetKillCount(13);
  creatures_->SetKillCount(CreatureDirector::KillCount() + 1);  // the 14th, as a hazard counts it
  // Collecting the current seal brings its successor, whose kind follows the count at that moment.
  // At 14 it is not yet a whale; at 15 it is. The count therefore has to change before the seal is
  // collected.
  Collect(*creatures_->SealManager());
  EXPECT_NE(NewestName(*creatures_->SealManager()), "whale");
  creatures_->SetKillCount(CreatureDirector::KillCount() + 1);
  EXPECT_EQ(CreatureDirector::KillCount(), 15);
  Collect(*creatures_->SealManager());
  EXPECT_EQ(NewestName(*creatures_->SealManager()), "whale");

  manager_->SetCurrentState(State::MENU);  // as quitting to the map does
  manager_->SetLevelDetails(IceLevel(1));
  // The new level starts again at 0 because the old count had reached 15. Further down a count of
  // 5 goes through the same two steps and stays 5.
  EXPECT_EQ(CreatureDirector::KillCount(), 0);
  Collect(*creatures_->SealManager());
  EXPECT_NE(NewestName(*creatures_->SealManager()), "whale");

  creatures_->SetKillCount(5);
  manager_->SetCurrentState(State::MENU);
  manager_->SetLevelDetails(IceLevel(1));
  EXPECT_EQ(CreatureDirector::KillCount(), 5) << "kills below the threshold carry over";
}

TEST_F(GameManagerCreaturesTest, AMissingPickupTemplateIsNamedAndNoManagerIsMade) {
  // A key that is not in the library gives a null manager and an error line with the key, so
  // callers have to check the result.
  EXPECT_EQ(creatures_->GeneratePickups(5, "noSuchPickup", {30, -3}, {38, -3}, {}), nullptr);
  EXPECT_TRUE(Logged("GAME MANAGER: Failed to Load noSuchPickup from GlaciumResources"));
  // The land key is found, so the missing sea key is the one named.
  manager_->Resources().AddTemplateToLibrary(creatures_->landBearTemplate, "landBear", false);
  // Bears need a land and a sea template. With one of the two missing no manager is made, even
  // though the other was found.
  EXPECT_EQ(creatures_->GenerateBearPickups(0, "landBear", "noSuchSeaBear", {}), nullptr);
  EXPECT_TRUE(Logged("GAME MANAGER: Failed to Load noSuchSeaBear from GlaciumResources"));
}

TEST_F(GameManagerCreaturesTest, PenguinsRideOnlyWhileTheLevelIsInPlay) {
  manager_->SetLevelDetails(IceLevel(1));
  manager_->SetCurrentState(State::PAUSED);
  // Ten paused seconds are far more than the 3 s wait for a penguin, so the unchanged 3 shows that
  // the countdown stood still. One second in play then brings it to 2.
  for (int frame = 0; frame < 10; ++frame) engine_.RunFrame(1.0);
  EXPECT_FLOAT_EQ(creatures_->PenguinManager()->TimeUntilNextPenguin(), 3.0f);
  manager_->SetCurrentState(State::INGAME);
  engine_.RunFrame(1.0);
  EXPECT_FLOAT_EQ(creatures_->PenguinManager()->TimeUntilNextPenguin(), 2.0f);
}

// Builds on the base fixture, because GameManagerTest makes a live manager in its SetUp. The
// manager called first below would then itself be a newcomer and be removed.
class GameManagerSingletonTest : public GameFlowTest {};

// Does nothing; it is there to be counted beside the manager on an object.
class Extra : public engine::Component {};

TEST_F(GameManagerSingletonTest, ANewcomerLeavesWithItsObjectUnlessTheObjectHoldsMore) {
  // An object with the manager and at most one other component goes with the rejected manager.
  // From two others on it stays, and only the manager is taken off.
  struct Case {
    int extraComponents;
    bool objectStays;
  } cases[] = {{0, false}, {1, false}, {2, true}};
  for (const Case& c : cases) {
    GameManager* first = MakeManager("first");
    engine::GameObject* object = engine::SceneManager::GetActiveScene().CreateGameObject("second");
    for (int i = 0; i < c.extraComponents; ++i) object->AddComponent<Extra>();
    // A Ref tests false once its target is destroyed, while a plain pointer would be left
    // dangling. The checks after the frame depend on that.
    engine::Ref<GameManager> second = object->AddComponent<GameManager>();
    engine::Ref<engine::GameObject> secondObject = object;
    engine_.RunFrame(0.01);
    EXPECT_EQ(GameManager::Instance(), first) << c.extraComponents;
    EXPECT_FALSE(second) << c.extraComponents;
    EXPECT_EQ(bool(secondObject), c.objectStays) << c.extraComponents;
    if (secondObject) {
      EXPECT_EQ(secondObject->GetComponents<Extra>().size(), std::size_t(c.extraComponents));
      // A rejected manager does not drag the rest of its object into later scenes.
      EXPECT_EQ(&secondObject->scene(), &engine::SceneManager::GetActiveScene());
    }
    // The first manager must be gone before the next round, or that round's own first one would be
    // rejected in its place.
    engine::Destroy(&first->gameObject());
    engine_.RunFrame(0.01);
    EXPECT_EQ(GameManager::Instance(), nullptr);
  }
}

TEST_F(GameManagerSingletonTest, TheLiveManagerSurvivesSceneLoadsAndSetsTheDefaultFrameRate) {
  // Setting 30 beforehand makes the change visible: creating the manager alone, with no frame run,
  // must bring the rate back to -1.
  engine::Application::SetTargetFrameRate(30);
  engine_.RegisterScene("Next", [](engine::Scene&) {});
  GameManager* manager = MakeManager();
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  // The load takes effect in the frame that follows. The same pointer afterwards shows that the
  // manager was carried over, not made anew.
  engine::SceneManager::LoadScene("Next");
  engine_.RunFrame(0.01);
  EXPECT_EQ(GameManager::Instance(), manager);
}

}  // namespace
}  // namespace glacium
