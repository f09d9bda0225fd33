/*
 * Checks how a class lesson gets its player's name on the map: asked for once, typed or picked,
 * stored for the class and reused by its next lesson. ActiveLesson holds the class code, name and
 * results folder, and the panel acts on them when the map starts, so each test opens or closes its
 * lesson before calling LoadMap. A confirmed name closes the panel, is stored in PrefsManager and
 * lets ResultsRecorder become active.
 */
#include "scenes/player_name_panel.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "locale/locale.h"
#include "play/active_lesson.h"
#include "progress/prefs_manager.h"
#include "records/results_recorder.h"
#include "scenes/map_scene.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class PlayerNamePanelTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine_.RegisterScene(MapScene::NAME, MapScene::Build);
  }
  void TearDown() override {
    // Input state is static and outlives the fixture, so a key left down would reach the next
    // test.
    engine::Input::Reset();
    GameFlowTest::TearDown();
  }

  /// Opens a lesson of one level, keeping results for `classCode` when it is given.
  static void OpenLesson(const std::string& classCode) {
    Lesson lesson;
    lesson.title = "Shelves";
    lesson.levels.push_back({1, {}, {}, {}, {}, {}, {}});
    // An empty class code leaves the results unset, which is the case where no name is asked for.
    if (!classCode.empty()) lesson.results = LessonResults{"/media/usb/class", classCode};
    ActiveLesson::Open(lesson);
  }
  /// The map loaded and started; its panel.
  PlayerNamePanel* LoadMap() {
    EXPECT_TRUE(engine_.LoadSceneNow(MapScene::NAME));
    engine_.RunFrame(0.02);
    engine::GameObject* canvas = engine::GameObject::Find("Player Name Canvas");
    return canvas ? canvas->GetComponent<PlayerNamePanel>() : nullptr;
  }
  // Press and release get a frame each, both opened by BeginFrame, so the same key can be typed
  // twice in a row. A modifier pressed beforehand stays down throughout.
  void Type(const char* key) {
    engine::Input::BeginFrame();
    engine::Input::KeyDown(key);
    engine_.RunFrame(0.02);
    engine::Input::BeginFrame();
    engine::Input::KeyUp(key);
    engine_.RunFrame(0.02);
  }
};

TEST_F(PlayerNamePanelTest, AskedOnceAClassKeepsResultsTypedOrPickedAndStored) {
  OpenLesson("5B");
  PlayerNamePanel* panel = LoadMap();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->shade->activeSelf()) << "no name is stored for 5B yet";

  panel->Confirm();
  EXPECT_EQ(panel->status->text(), Locale::Text("player.invalid")) << "an empty name is none";
  EXPECT_TRUE(panel->shade->activeSelf());

  // Shift gives a capital; Backspace takes the last letter back, a picked one of two bytes too.
  engine::Input::BeginFrame();
  engine::Input::KeyDown("Left Shift");
  Type("O");
  engine::Input::KeyUp("Left Shift");
  // Shift is up again, so these letters are small: "Ola" loses its "a", then gains "e", a space
  // and "7".
  for (const char* key : {"L", "A", "Backspace", "E", "Space", "7"}) Type(key);
  EXPECT_EQ(panel->Typed(), "Ole 7");
  // A pick replaces the typed "Ole 7" instead of adding to it. The first Backspace removes "l",
  // the second both bytes of "æ", which leaves "S".
  panel->Pick("Sæl");
  Type("Backspace");
  Type("Backspace");
  EXPECT_EQ(panel->Typed(), "S");
  panel->Pick(Locale::Text("player.animal.6"));
  panel->ok->Click();
  EXPECT_FALSE(panel->shade->activeSelf());
  EXPECT_EQ(ActiveLesson::PlayerName(), "Polar bear");
  EXPECT_EQ(ActiveLesson::ClassCode(), "5B");
  EXPECT_EQ(ActiveLesson::ResultsFolder(), "/media/usb/class");
  EXPECT_TRUE(ResultsRecorder::Active()) << "a named child's lesson records";
  EXPECT_EQ(ResultsRecorder::Folder(), "/media/usb/class");
  EXPECT_EQ(PrefsManager::PlayerName("5B"), "Polar bear");

  // The next lesson of the class takes the stored name without asking.
  OpenLesson("5B");
  // Opening a lesson clears the name even for the same class; the stored one is applied only once
  // the map has loaded.
  EXPECT_EQ(ActiveLesson::PlayerName(), "");
  EXPECT_FALSE(ResultsRecorder::Active())
      << "another lesson records nothing until its child is named";
  panel = LoadMap();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->shade->activeSelf());
  EXPECT_EQ(ActiveLesson::PlayerName(), "Polar bear");
  EXPECT_TRUE(ResultsRecorder::Active());
  ActiveLesson::Close();
  EXPECT_FALSE(ResultsRecorder::Active()) << "a closed lesson stops recording";
}

TEST_F(PlayerNamePanelTest, ALessonWithoutResultsOrNoLessonAsksNoName) {
  // The empty string opens a lesson without results and the null pointer means no lesson at all.
  // The casts give both entries one type, which the braced list needs.
  for (const char* classCode : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
    if (classCode)
      OpenLesson(classCode);
    else
      ActiveLesson::Close();
    PlayerNamePanel* panel = LoadMap();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->shade->activeSelf());
    Type("A");
    EXPECT_EQ(panel->Typed(), "") << "keys type nothing while the panel is closed";
  }
}

}  // namespace
}  // namespace glacium
