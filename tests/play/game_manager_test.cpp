#include "play/game_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/application.h"
#include "play/prefs_manager.h"
#include "simulation/glacium_system.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

using State = GameManager::GameState;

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
  manager_->ScoreSystem().SetCurrentScore(10);
  EXPECT_EQ(manager_->ScoreSystem().ThresholdsMet(), 1);
}

TEST_F(GameManagerTest, PauseStopsTheModelAndKeepsTheTimerWhileGameOverStartsAFreshOne) {
  manager_->SetLevelDetails(IceLevel(1));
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
  manager_->SetCurrentState(State::INGAME);
  EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 62.0f);
}

TEST_F(GameManagerTest, TheTickThatUsesUpTheLastSecondEndsTheGameThroughTheFrameStep) {
  manager_->SetLevelDetails(IceLevel(1));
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
  engine_.RunFrame(1.0 + 0.5);
  EXPECT_EQ(manager_->CurrentState(), State::GAMEOVER);
  EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 0.0f);
}

TEST_F(GameManagerTest, GameOverStoresPointsAndStarsOnceAndForgetsTheLevel) {
  manager_->SetLevelDetails(IceLevel(6));
  manager_->ScoreSystem().SetCurrentScore(25);
  manager_->SetCurrentState(State::GAMEOVER);
  manager_->SetCurrentState(State::GAMEOVER);
  EXPECT_EQ(PrefsManager::GetPointsForLevel(6), 25);
  EXPECT_EQ(PrefsManager::Points(), 25);
  EXPECT_EQ(PrefsManager::GetStarsForLevel(6), 2);
  EXPECT_EQ(PrefsManager::Stars(), 2);
  EXPECT_EQ(manager_->currLevelID, -1);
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
    antarctica->SetActive(false);
    greenland->SetActive(false);
    manager_->tutorialInstanceAntarctica = antarctica;
    manager_->tutorialInstanceGreenland = greenland;
    Level level = IceLevel(2);
    level.enableClassroomMode = true;
    level.greenlandMode = c.greenland;
    manager_->SetLevelDetails(level);
    for (int tick = 0; tick < 70; ++tick) engine_.RunFrame(1.0);
    EXPECT_EQ(manager_->CurrentState(), State::INGAME) << c.greenland;
    EXPECT_FLOAT_EQ(manager_->GameTimer()->CurrentTime(), 62.0f);
    EXPECT_EQ(antarctica->activeSelf(), c.antarcticaShown) << c.greenland;
    EXPECT_EQ(greenland->activeSelf(), c.greenlandShown) << c.greenland;
    manager_->SetCurrentState(State::MENU);
  }
}

TEST_F(GameManagerTest, AQuizLevelStaysInTheMenuStateAndStoresNoPanel) {
  Level level = IceLevel(9);
  level.isQuiz = true;
  level.isDuckDrop = true;  // a quiz wins
  manager_->SetLevelDetails(level);
  EXPECT_EQ(manager_->CurrentState(), State::MENU);
  EXPECT_TRUE(manager_->isQuizLevel);
  EXPECT_EQ(manager_->currLevelID, 9);
  EXPECT_FALSE(driver_->runSimulation);
}

TEST_F(GameManagerTest, MissingTemplatesAreReportedAndTheBackgroundIsPlacedFromTheLibrary) {
  Level level = IceLevel(1);
  level.backgroundTemplate = "NoSuchBackground";
  manager_->SetLevelDetails(level);
  EXPECT_TRUE(Logged("GAME MANAGER: Failed to Load NoSuchBackground from GlaciumResources"));

  manager_->Resources().AddTemplateToLibrary(
      engine::Template("Scenery", [](engine::GameObject&) {}, {5, 5, 3}), "TestScenery", false);
  level.backgroundTemplate = "TestScenery";
  manager_->SetLevelDetails(level);
  engine::GameObject* scenery = engine::GameObject::Find("Scenery");
  ASSERT_NE(scenery, nullptr);
  EXPECT_EQ(scenery->transform().position(), engine::Vector3(0, 0, 0));
}

TEST_F(GameManagerTest, MusicSwitchSetsTheMixerAndVolumeTheListener) {
  float decibels = 0.0f;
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
  manager_->SetVolume(1.0f);

  manager_->SetTeacherMode(true);
  EXPECT_TRUE(manager_->TeacherMode());
  PrefsManager::SetTeacherMode(false);  // written elsewhere: nothing is cached
  EXPECT_FALSE(manager_->TeacherMode());
}

class GameManagerSingletonTest : public GameFlowTest {};

class Extra : public engine::Component {};

TEST_F(GameManagerSingletonTest, ANewcomerLeavesWithItsObjectUnlessTheObjectHoldsMore) {
  struct Case {
    int extraComponents;
    bool objectStays;
  } cases[] = {{0, false}, {1, false}, {2, true}};
  for (const Case& c : cases) {
    GameManager* first = MakeManager("first");
    engine::GameObject* object = engine::SceneManager::GetActiveScene().CreateGameObject("second");
    for (int i = 0; i < c.extraComponents; ++i) object->AddComponent<Extra>();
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
    engine::Destroy(&first->gameObject());
    engine_.RunFrame(0.01);
    EXPECT_EQ(GameManager::Instance(), nullptr);
  }
}

TEST_F(GameManagerSingletonTest, TheLiveManagerSurvivesSceneLoadsAndSetsTheDefaultFrameRate) {
  engine::Application::SetTargetFrameRate(30);
  engine_.RegisterScene("Next", [](engine::Scene&) {});
  GameManager* manager = MakeManager();
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  engine::SceneManager::LoadScene("Next");
  engine_.RunFrame(0.01);
  EXPECT_EQ(GameManager::Instance(), manager);
}

}  // namespace
}  // namespace glacium
