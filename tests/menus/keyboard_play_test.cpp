// The main menu and the map played with keys alone, in their real scenes: what Tab visits and
// in which order, where the arrows go, and what Enter and Space press.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/input_subsystem.h"
#include "menus/map_menu.h"
#include "progress/prefs_manager.h"
#include "scenes/main_menu_scene.h"
#include "scenes/map_scene.h"
#include "tests/engine/ui/key_feed.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

using engine::testing_support::KeyFeed;

class KeyboardPlayTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine::Input::Reset();
    engine_.AddSubsystem(std::make_unique<engine::InputSubsystem>());
    auto feed = std::make_unique<KeyFeed>();
    keys_ = feed.get();
    engine_.AddSubsystem(std::move(feed));
    engine_.RegisterScene(MainMenuScene::NAME, MainMenuScene::Build);
    engine_.RegisterScene(MapScene::NAME, MapScene::Build);
  }
  void TearDown() override {
    engine::Input::Reset();
    GameFlowTest::TearDown();
  }

  void Open(const std::string& scene) {
    ASSERT_TRUE(engine_.LoadSceneNow(scene));
    engine_.RunFrame(FRAME);
  }
  /// A key pressed in one frame and let go in the next.
  void Press(const std::string& key) {
    keys_->down.push_back(key);
    engine_.RunFrame(FRAME);
    keys_->up.push_back(key);
    engine_.RunFrame(FRAME);
  }
  std::string Focused() const {
    engine::Selectable* focused = keys_->events.focused();
    return focused ? focused->gameObject().name() : "none";
  }
  /// The widgets Tab visits, by object name, starting from the first.
  std::vector<std::string> TabOrder(std::size_t count) {
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < count; ++i) {
      Press("Tab");
      seen.push_back(Focused());
    }
    return seen;
  }

  static constexpr double FRAME = 0.02;
  KeyFeed* keys_ = nullptr;
};

TEST_F(KeyboardPlayTest, TheMainMenuTabsInReadingOrderAndEnterOnPlayOpensTheMap) {
  Open(MainMenuScene::NAME);
  EXPECT_FALSE(keys_->events.focusVisible()) << "no ring before a key asks for it";
  EXPECT_EQ(TabOrder(9),
            (std::vector<std::string>{"Play", "Antarctica Tutorial", "Shop", "Greenland Tutorial",
                                      "Volume", "Music", "Teacher Mode", "About", "For Teachers"}));
  keys_->down = {"Left Shift", "Tab"};
  engine_.RunFrame(FRAME);
  keys_->up = {"Left Shift", "Tab"};
  engine_.RunFrame(FRAME);
  EXPECT_EQ(Focused(), "About") << "Shift+Tab goes back";
  // Space flips a switch.
  while (Focused() != "Teacher Mode") Press("Tab");
  Press("Space");
  EXPECT_TRUE(PrefsManager::TeacherMode());

  while (Focused() != "Play") Press("Tab");
  Press("Return");
  engine_.RunFrame(FRAME);
  EXPECT_EQ(engine_.activeScene().name(), MapScene::NAME);
  // The ring came along: the new screen's first widget has it.
  engine_.RunFrame(FRAME);
  EXPECT_EQ(Focused(), "Level 1");
  EXPECT_TRUE(keys_->events.focusVisible());
}

TEST_F(KeyboardPlayTest, ThePanelsOfTheMainMenuTakeTheRingAndWhatTheyCoverIsSkipped) {
  Open(MainMenuScene::NAME);
  while (Focused() != "For Teachers") Press("Tab");
  Press("Return");
  // The teachers' panel sits beside the buttons; the ring goes to its default, and its own
  // buttons join the order.
  EXPECT_EQ(Focused(), "Lessons");
  Press("Tab");
  EXPECT_EQ(Focused(), "Teachers Page");
  while (Focused() != "Lessons") Press("Tab");
  Press("Return");
  // The lessons page covers the whole menu: its own buttons are all that is left, and Close is
  // its default.
  EXPECT_EQ(Focused(), "Lessons Close");
  for (const std::string& name : TabOrder(20))
    EXPECT_EQ(name.rfind("Lesson", 0), 0u) << name << " is not on the page";
  while (Focused() != "Lessons Close") Press("Tab");
  engine::GameObject* page = engine_.activeScene().Find("Lessons Page");
  ASSERT_NE(page, nullptr);
  Press("Escape");
  EXPECT_FALSE(page->activeSelf()) << "Escape closes the page first";
  EXPECT_TRUE(engine_.activeScene().Find("Teachers Panel")->activeSelf());
}

TEST_F(KeyboardPlayTest, TheMapTabsThroughItsOpenLevelsInMapOrderThenGoesOnToGo) {
  PrefsManager::SetStars(99);
  Open(MapScene::NAME);
  EXPECT_EQ(TabOrder(11), (std::vector<std::string>{"Level 1", "Level 2", "Level 3", "Level 4",
                                                    "Level 5", "Level 6", "Level 13", "Level 14",
                                                    "Back", "Switch Region", "Shop"}))
      << "Greenland's buttons are hidden and Go waits for a level";
  while (Focused() != "Level 5") Press("Tab");
  Press("Return");
  EXPECT_EQ(TabOrder(4), (std::vector<std::string>{"Level 6", "Level 13", "Level 14", "Go"}))
      << "after the map's levels, the panel's Go";
  PrefsManager::SetStars(2);
  Open(MapScene::NAME);
  EXPECT_EQ(Focused(), "Level 1") << "the ring stays on from screen to screen";
  // A locked level is left to the mouse and fingers (a press says what opens it): Tab passes
  // it by.
  EXPECT_EQ(TabOrder(3), (std::vector<std::string>{"Level 2", "Back", "Switch Region"}));
}

struct MapMove {
  const char* from;
  const char* key;
  const char* to;
};

class MapArrowTest : public KeyboardPlayTest, public testing::WithParamInterface<MapMove> {};

// Where the buttons stand on the picture, not their numbers, decides.
TEST_P(MapArrowTest, ArrowsGoToTheNearestButtonOnTheMap) {
  PrefsManager::SetStars(99);
  Open(MapScene::NAME);
  while (Focused() != GetParam().from) Press("Tab");
  Press(GetParam().key);
  EXPECT_EQ(Focused(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Moves, MapArrowTest,
                         testing::Values(MapMove{"Level 1", "Right", "Level 2"},
                                         MapMove{"Level 3", "Down", "Level 5"},
                                         MapMove{"Level 4", "Left", "Level 13"},
                                         MapMove{"Level 5", "Up", "Level 3"},
                                         MapMove{"Level 6", "Down", "Level 14"}),
                         [](const auto& info) {
                           std::string name = std::string(info.param.from) + "_" + info.param.key;
                           std::erase(name, ' ');
                           return name;
                         });

TEST_F(KeyboardPlayTest, EnterPicksALevelAndGoStartsIt_UpAddsNoStar) {
  PrefsManager::SetStars(5);
  Open(MapScene::NAME);
  Press("Tab");
  ASSERT_EQ(Focused(), "Level 1");
  Press("Up");
  Press("Down");
  EXPECT_EQ(PrefsManager::Stars(), 5) << "the arrows move the ring, they are no star keys";
  while (Focused() != "Level 1") Press("Tab");
  Press("Return");
  auto* map = engine_.activeScene().Find("Canvas")->GetComponent<MapMenu>();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->selectedLevel);
  EXPECT_EQ(map->selectedLevel->id, 1);
  // Go shows once a level is picked, and Tab reaches it.
  int tabs = 0;
  while (Focused() != "Go" && tabs++ < 20) Press("Tab");
  EXPECT_EQ(Focused(), "Go");
}

}  // namespace
}  // namespace glacium
