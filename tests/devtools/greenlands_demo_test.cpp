/*
 * Drives the level cycler through a menu scene and a level scene built in code, and checks which
 * level plays after each step. A step comes from the panel's component, a direct LoadLevel or the
 * keys S and A; a frame must then run before the scene change shows. levelIndex is a position in
 * the list 7, 9, 10, with -1 while nothing has been started. The cycler outlives the scene that
 * made it, so it is reached through instance().
 */
#include "devtools/greenlands_demo.h"

#include <gtest/gtest.h>

#include <string>

#include "devtools/debug_greenland_change_level.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "tests/devtools/devtools_fixture.h"

namespace glacium {
namespace {

/// A menu scene holding the cycler over the levels 7, 9 and 10, with its buttons' component and
/// label, and a level scene with its own game manager.
class GreenlandsDemoTest : public DevtoolsTest {
 protected:
  // The base class comes first, since it sets up the engine and the key source. The menu's builder
  // runs on each load, so changer_ then points at the newest panel.
  void SetUp() override {
    DevtoolsTest::SetUp();
    engine_.RegisterScene("Menu", [this](engine::Scene& scene) {
      scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
      auto* demo = scene.CreateGameObject("Greenlands Demo")->AddComponent<GreenlandsDemo>();
      for (int id : LEVELS) demo->levelDetails.push_back(IceLevel(id));
      engine::GameObject* panel = scene.CreateGameObject("Panel");
      changer_ = panel->AddComponent<DebugGreenlandChangeLevel>();
      changer_->levelIndexText = panel->AddComponent<engine::Text>();
    });
    engine_.RegisterScene("TestScene", [](engine::Scene& scene) {
      scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    });
    engine_.LoadSceneNow("Menu");
    engine_.RunFrame(0.02);
  }

  /// The id of the level the live game manager is playing, after the scene change has run.
  int Playing() {
    engine_.RunFrame(0.02);
    GameManager* manager = GameManager::Instance();
    // No listed level has the id -99, so a missing manager shows up as a failed comparison instead
    // of a null dereference.
    return manager ? manager->currLevelID : -99;
  }

  // The gap after 7 tells list steps from id arithmetic: the level after 7 is 9, not 8.
  static constexpr int LEVELS[] = {7, 9, 10};
  DebugGreenlandChangeLevel* changer_ = nullptr;
};

TEST_F(GreenlandsDemoTest, KeysDoNothingBeforeALevelIsStartedThroughTheCycler) {
  ASSERT_NE(GreenlandsDemo::instance(), nullptr);
  Press({"S"});
  Press({"A"});
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_EQ(GreenlandsDemo::instance()->levelIndex, -1);
}

// The positions run 0, 1, 2 and back to 0. The first step starts from -1, so it lands on level 7.
TEST_F(GreenlandsDemoTest, NextFromTheButtonsThenTheKeysStepsOnAndWrapsToTheFirst) {
  changer_->LoadNextLevel();
  EXPECT_EQ(Playing(), 7);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "TestScene");
  Press({"S"});
  EXPECT_EQ(Playing(), 9);
  Press({"S"});
  EXPECT_EQ(Playing(), 10);
  Press({"S"});
  EXPECT_EQ(Playing(), 7);
  EXPECT_EQ(GreenlandsDemo::instance()->levelIndex, 0);
}

// Stepping back from -1 lands on position 2, level 10, and stepping back from position 0 does the
// same.
TEST_F(GreenlandsDemoTest, PreviousStartsTheLastFromTheStartAndAWinsOverS) {
  changer_->LoadPreviousLevel();
  EXPECT_EQ(Playing(), 10);
  Press({"A"});
  EXPECT_EQ(Playing(), 9);
  // From level 9, A leads to 7 and S would lead to 10; if both counted, 9 would play again.
  Press({"A", "S"});
  EXPECT_EQ(Playing(), 7);
  Press({"A"});
  EXPECT_EQ(Playing(), 10);
  EXPECT_EQ(GreenlandsDemo::instance()->levelIndex, 2);
}

// Wrapping goes to the nearer end and is not a remainder: 5 modulo 3 is 2, which would be level
// 10, yet level 7 is expected.
TEST_F(GreenlandsDemoTest, AnIndexFarOutsideTheListWrapsToAnEnd) {
  GreenlandsDemo* demo = GreenlandsDemo::instance();
  demo->LoadLevel(5);
  EXPECT_EQ(Playing(), 7);
  GreenlandsDemo::instance()->LoadLevel(-4);
  EXPECT_EQ(Playing(), 10);
}

TEST_F(GreenlandsDemoTest, LoadingTheCyclersSceneAgainStopsTheLiveOneAndKeepsIt) {
  GreenlandsDemo* live = GreenlandsDemo::instance();
  changer_->LoadNextLevel();
  ASSERT_EQ(Playing(), 7);
  ASSERT_EQ(live->levelIndex, 0);
  // Builds the menu a second time, and with it a second cycler and a new panel.
  engine_.LoadSceneNow("Menu");
  engine_.RunFrame(0.02);
  EXPECT_EQ(GreenlandsDemo::instance(), live);
  EXPECT_EQ(live->levelIndex, -1);
  engine::GameObject* newcomer = engine::SceneManager::GetActiveScene().Find("Greenlands Demo");
  ASSERT_NE(newcomer, nullptr);
  EXPECT_NE(newcomer->GetComponent<GreenlandsDemo>(), live) << "the newcomer stays idle";
  Press({"S"});
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu") << "keys stopped";
  // The panel of the reloaded menu drives the live cycler again.
  changer_->LoadNextLevel();
  EXPECT_EQ(Playing(), 7);
}

TEST_F(GreenlandsDemoTest, TheLabelNamesTheLevelLastStartedOrSaysNoneYet) {
  engine_.RunFrame(0.02);
  EXPECT_EQ(changer_->levelIndexText->text(), "Current Level: none yet");
  // Sets the position without playing anything, which shows that the label does not follow
  // levelIndex.
  GreenlandsDemo::instance()->levelIndex = 2;
  engine_.RunFrame(0.02);
  EXPECT_EQ(changer_->levelIndexText->text(), "Current Level: none yet")
      << "a position is no level that was played";
  changer_->LoadNextLevel();
  ASSERT_EQ(Playing(), 7);
  // Back on the menu, the manager that played the level is still the live one.
  engine_.LoadSceneNow("Menu");
  engine_.RunFrame(0.02);
  engine_.RunFrame(0.02);
  // rfind with position 0 tests the start of the text only, and the full stop after 7 keeps an id
  // such as 70 from matching.
  EXPECT_EQ(changer_->levelIndexText->text().rfind("Current Level: 7. ", 0), 0u)
      << changer_->levelIndexText->text();

  engine::Destroy(&GreenlandsDemo::instance()->gameObject());
  // Destruction takes effect during a frame, so one runs before the instance is checked.
  engine_.RunFrame(0.02);
  EXPECT_EQ(GreenlandsDemo::instance(), nullptr);
  changer_->LoadNextLevel();  // without a cycler: nothing
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(GreenlandsDemoTest, AnEmptyListOrNoGameManagerStartsNothing) {
  GreenlandsDemo* demo = GreenlandsDemo::instance();
  // A copy, so the second half of the test can restore the list after it is cleared.
  std::vector<Level> levels = demo->levelDetails;
  demo->levelDetails.clear();
  demo->LoadLevel(0);
  EXPECT_TRUE(Logged("has no levels to show"));
  demo->levelDetails = levels;
  engine::Destroy(&GameManager::Instance()->gameObject());
  engine_.RunFrame(0.02);
  demo->LoadLevel(1);
  EXPECT_TRUE(Logged("level 9 not started"));
  // Position 1 was asked for, but a start that failed must leave the index as it was.
  EXPECT_EQ(demo->levelIndex, -1);
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
}

}  // namespace
}  // namespace glacium
