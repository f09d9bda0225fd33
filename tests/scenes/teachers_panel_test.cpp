// The teachers' part of the main menu in the real scenes: the switch that opens every level for
// the class, the lessons page's start buttons, and the level the panel names as the current one.
#include "scenes/teachers_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/level_button.h"
#include "menus/level_list.h"
#include "menus/main_menu_audio.h"
#include "play/game_manager.h"
#include "progress/prefs_manager.h"
#include "scenes/build_order.h"
#include "scenes/main_menu_scene.h"
#include "scenes/map_scene.h"
#include "scenes/scene_content.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class TeachersPanelTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    RegisterScenes(engine_);
  }
  void Open(const std::string& scene) {
    ASSERT_TRUE(engine_.LoadSceneNow(scene)) << scene;
    Frames(3);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.RunFrame(0.02);
  }
  engine::GameObject* Find(const std::string& name) { return engine_.activeScene().Find(name); }
  void Click(const std::string& name) {
    engine::GameObject* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::Button>()->Click();
    Frames(3);
  }
  std::string CurrentLevel() { return Find("Current Level")->GetComponent<engine::Text>()->text(); }
};

TEST_F(TeachersPanelTest, TheSwitchOpensEveryLevelOfTheMapAndIsKeptWithTheProgress) {
  Open(MainMenuScene::NAME);
  Click("For Teachers");
  auto* open = Find("Open All Levels")->GetComponent<engine::Toggle>();
  EXPECT_FALSE(open->isOn());
  open->SetIsOn(true);
  EXPECT_TRUE(PrefsManager::AllLevelsOpen());
  EXPECT_EQ(PrefsManager::Stars(), 0) << "no stars are made up";
  Open(MapScene::NAME);
  // The classroom levels award no stars; the class still reaches every level after them.
  for (const char* name : {"Level 3", "Level 5", "Level 6", "Level 14"})
    EXPECT_FALSE(Find(name)->GetComponent<LevelButton>()->IsLocked()) << name;
  // The menu shows the switch as it was left.
  Open(MainMenuScene::NAME);
  Click("For Teachers");
  EXPECT_TRUE(Find("Open All Levels")->GetComponent<engine::Toggle>()->isOn());
}

TEST_F(TeachersPanelTest, ALessonsButtonStartsItsLevelWhateverTheStarsAndEndsTheMenuMusic) {
  Open(MainMenuScene::NAME);
  ASSERT_NE(MainMenuAudio::Instance(), nullptr);
  Click("For Teachers");
  Click("Lessons");
  Click("Lessons Next Page");  // the page shows four levels at a time
  Click("Lesson 5");           // 8 stars needed on the map; none stored
  EXPECT_EQ(engine_.activeScene().name(), "TestScene");
  EXPECT_EQ(GameManager::Instance()->currLevelID, 5);
  EXPECT_EQ(MainMenuAudio::Instance(), nullptr);
}

// The page turns through every level of both regions once, one page at a time, and comes round.
TEST_F(TeachersPanelTest, TheLessonsPagesHoldEveryLevelOnceAndTurnRound) {
  Open(MainMenuScene::NAME);
  Click("For Teachers");
  Click("Lessons");
  const std::vector<Level> levels = LevelList::Load(SceneContent::root()).levels;
  ASSERT_FALSE(levels.empty());
  std::map<int, int> seen;
  std::vector<std::string> numbers;
  auto* number = Find("Lessons Page Number")->GetComponent<engine::Text>();
  for (std::size_t turn = 0; turn < levels.size(); ++turn) {
    numbers.push_back(number->text());
    for (const Level& level : levels)
      if (Find("Lesson " + std::to_string(level.id))) ++seen[level.id];
    Click("Lessons Next Page");
    if (number->text() == numbers.front()) break;
  }
  EXPECT_EQ(number->text(), "1 / " + std::to_string(numbers.size())) << "turning came round";
  EXPECT_GT(numbers.size(), 1u);
  for (const Level& level : levels) EXPECT_EQ(seen[level.id], 1) << "level " << level.id;
  Click("Lessons Previous Page");
  EXPECT_EQ(number->text(), numbers.back()) << "back from the first page is the last";
}

TEST_F(TeachersPanelTest, ThePanelNamesTheLevelLastPlayedOrSaysNoneYet) {
  PrefsManager::SetTeacherMode(true);  // the panel shows its level part in teacher mode
  Open(MainMenuScene::NAME);
  Click("For Teachers");
  EXPECT_EQ(CurrentLevel(), "Current Level: none yet");
  Click("Lessons");
  Click("Lesson 3");
  ASSERT_EQ(engine_.activeScene().name(), "TestScene");
  // Left at the end of the level, as a class would.
  GameManager::Instance()->SetCurrentState(GameManager::GameState::GAMEOVER);
  Frames(3);
  Open(MainMenuScene::NAME);
  Click("For Teachers");
  EXPECT_EQ(CurrentLevel(), "Current Level: 3. Classroom: Antarctica");
}

}  // namespace
}  // namespace glacium
