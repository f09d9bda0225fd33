/*
 * Follows a level from the manager that leaves a scene to the manager of the scene that opens.
 * LoadScene is called on the old manager, the scene changes at the end of the next frame, and a
 * carrier object brings the level across and then goes away. The tests step the engine frame by
 * frame, because what exists and what has started differs from one frame to the next. They also
 * cover a scene without a manager, the choice of scene, a launcher, and a scene that is not
 * registered.
 */
#include "play/load_level_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/game_manager.h"
#include "play/game_ui.h"
#include "play/level_launcher.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

// Shared by the whole file because the recorders are made inside scene builders, out of the tests'
// reach. SetUp empties it, so that one test does not see another's entries.
std::vector<std::string> seen;

/// Notes, when it starts, which level the scene's manager holds.
class StartRecorder : public engine::Component {
 public:
  void Start() override {
    GameManager* manager = GameManager::Instance();
    seen.push_back(manager ? "level " + std::to_string(manager->currLevelID) : "no manager");
  }
};

class LoadLevelScriptTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    seen.clear();
    engine_.RegisterScene("Start", [](engine::Scene& scene) {
      scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    });
    engine_.RegisterScene("TestScene", [](engine::Scene& scene) {
      // The recorder is created ahead of the manager, the hardest case for the handover: a level
      // that came too late would be noted as "level -1", the id of a manager that was given none.
      scene.CreateGameObject("Early")->AddComponent<StartRecorder>();
      scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
      scene.CreateGameObject("GameUI")->AddComponent<GameUI>();
    });
    engine_.RegisterScene("Empty", [](engine::Scene&) {});
    engine_.LoadSceneNow("Start");
  }
};

TEST_F(LoadLevelScriptTest, TheLevelReachesTheNewManagerBeforeAnythingOfTheSceneStarts) {
  // The Ref turns false once its object is destroyed, which is checked after the frame. A plain
  // pointer would dangle there.
  engine::Ref<GameManager> old = GameManager::Instance();
  old->LoadScene(IceLevel(5));
  EXPECT_EQ(GameManager::Instance(), nullptr);
  engine_.RunFrame(0.01);  // the load happens at the end of this frame
  EXPECT_FALSE(old);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "TestScene");
  GameManager* fresh = GameManager::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->CurrentState(), GameManager::GameState::INGAME);

  engine_.RunFrame(0.01);
  EXPECT_EQ(seen, std::vector<std::string>{"level 5"});
  // The interface found the carrier when it started; the carrier is gone after that frame.
  auto* ui = engine::GameObject::Find("GameUI")->GetComponent<GameUI>();
  ASSERT_TRUE(ui->levelDetails.has_value());
  EXPECT_EQ(ui->levelDetails->id, 5);
  EXPECT_EQ(LoadLevelScript::Find(), nullptr);
}

TEST_F(LoadLevelScriptTest, ACarrierInASceneWithoutAManagerStillLeavesAndStartsNothing) {
  // The carrier is made by hand, since the usual way through LoadScene needs the manager that this
  // test removes.
  engine::GameObject* carrier =
      engine::SceneManager::GetActiveScene().CreateGameObject(LoadLevelScript::CARRIER_NAME);
  carrier->AddComponent<LoadLevelScript>()->levelDetails = IceLevel(3);
  engine::Destroy(&GameManager::Instance()->gameObject());
  engine_.RunFrame(0.01);
  engine::SceneManager::LoadScene("Empty");
  engine_.RunFrame(0.01);
  ASSERT_NE(LoadLevelScript::Find(), nullptr);  // still there while the new scene starts
  engine_.RunFrame(0.01);
  EXPECT_EQ(LoadLevelScript::Find(), nullptr);
  EXPECT_EQ(GameManager::Instance(), nullptr);

  // Gone for good: a later scene with a manager is not handed the old level.
  engine::SceneManager::LoadScene("TestScene");
  // The first frame ends with the load, and the second starts the new scene's objects, so the
  // recorder has nothing to note until then.
  engine_.RunFrame(0.01);
  engine_.RunFrame(0.01);
  EXPECT_EQ(seen, std::vector<std::string>{"level -1"});
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::GameState::MENU);
}

TEST_F(LoadLevelScriptTest, EachKindOfLevelLoadsItsOwnScene) {
  engine_.RegisterScene("QuizGUI", [](engine::Scene&) {});
  engine_.RegisterScene("DuckDrop", [](engine::Scene&) {});
  // With both flags set the quiz wins, as the last row shows.
  struct Case {
    bool isQuiz;
    bool isDuckDrop;
    const char* scene;
  } cases[] = {{false, false, "TestScene"},
               {true, false, "QuizGUI"},
               {false, true, "DuckDrop"},
               {true, true, "QuizGUI"}};
  for (const Case& c : cases) {
    engine_.LoadSceneNow("Start");
    Level level = IceLevel(1);
    level.isQuiz = c.isQuiz;
    level.isDuckDrop = c.isDuckDrop;
    ASSERT_NE(GameManager::Instance(), nullptr) << c.scene;
    GameManager::Instance()->LoadScene(level);
    engine_.RunFrame(0.01);
    engine_.RunFrame(0.01);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
    // Leave no manager behind for the next round's start scene.
    if (GameManager* left = GameManager::Instance()) engine::Destroy(&left->gameObject());
    engine_.RunFrame(0.01);
  }
}

TEST_F(LoadLevelScriptTest, ALauncherStartsItsLevelThroughTheManagerInTheFirstFrame) {
  engine::SceneManager::GetActiveScene()
      .CreateGameObject("Launcher")
      ->AddComponent<LevelLauncher>(IceLevel(7));
  // One frame is enough: the launcher starts, hands its level to the manager, and the load follows
  // at the end of the same frame.
  engine_.RunFrame(0.01);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "TestScene");
  EXPECT_EQ(GameManager::Instance()->currLevelID, 7);
}

TEST_F(LoadLevelScriptTest, ALevelWhoseSceneIsMissingLeavesThePlayerWhereTheyWere) {
  GameManager* manager = GameManager::Instance();
  Level level = IceLevel(8);
  level.isDuckDrop = true;  // no "DuckDrop" scene in this build order
  manager->LoadScene(level);
  engine_.RunFrame(0.01);
  // It must be the same manager as before, not a new one from a reloaded "Start" scene.
  EXPECT_EQ(GameManager::Instance(), manager);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Start");
  EXPECT_EQ(LoadLevelScript::Find(), nullptr);
  EXPECT_TRUE(Logged("Level 8 not started"));
}

}  // namespace
}  // namespace glacium
