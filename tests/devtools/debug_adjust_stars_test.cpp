#include "devtools/debug_adjust_stars.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/level_button.h"
#include "menus/map_menu.h"
#include "progress/prefs_manager.h"
#include "tests/devtools/devtools_fixture.h"

namespace glacium {
namespace {

/// A map with one shown button for a level that needs 1 star and one hidden button (the other
/// region) for a level that needs 2, and the debug keys.
class DebugAdjustStarsTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    // Only registered here: `Build` runs on each load and points `map_`, `shown_` and `hidden_` at
    // the newest scene's objects.
    engine_.RegisterScene("Map", [this](engine::Scene& scene) { Build(scene); });
  }

  void Build(engine::Scene& scene) {
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    engine::GameObject* root = scene.CreateGameObject("Map");
    map_ = root->AddComponent<MapMenu>();
    map_->StarText = Child(scene, root, "Star Count")->AddComponent<engine::Text>();
    for (int id : {1, 2}) {
      Level level = IceLevel(id);
      // The id doubles as the price, so a total of 1 opens level 1 and leaves level 2 locked.
      level.starsRequired = id;
      map_->levelList.push_back(level);
    }
    shown_ = Button(scene, Child(scene, root, "Antarctica Buttons"), 1);
    engine::GameObject* other = Child(scene, root, "Greenland Buttons");
    hidden_ = Button(scene, other, 2);
    other->SetActive(false);
    scene.CreateGameObject("Debug Stars")->AddComponent<DebugAdjustStars>();
  }

  static engine::GameObject* Child(engine::Scene& scene, engine::GameObject* parent,
                                   const std::string& name) {
    engine::GameObject* child = scene.CreateGameObject(name);
    child->transform().SetParent(&parent->transform());
    return child;
  }

  static engine::Button* Button(engine::Scene& scene, engine::GameObject* parent, int id) {
    engine::GameObject* object = Child(scene, parent, "Level " + std::to_string(id));
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<LevelButton>()->levelID = id;
    // The star pictures sit two levels below the button, under Pressed and Stars, and start
    // hidden.
    engine::GameObject* stars = Child(scene, Child(scene, object, "Pressed"), "Stars");
    for (const char* name : LevelButton::STAR_NAMES) Child(scene, stars, name)->SetActive(false);
    return button;
  }

  void LoadMap(int storedStars) {
    // Stored before the load so that the map opens with this total. The log is cleared last, which
    // leaves only the lines of the key press that follows.
    PrefsManager::SetStars(storedStars);
    engine_.LoadSceneNow("Map");
    engine_.RunFrame(0.02);
    infos_.clear();
  }

  /// The settings file as another run would read it.
  std::int32_t SavedStars() const {
    // A second store opened on the same file sees what was written, not what the live one holds in
    // memory. The default of -1 tells a missing entry from a stored 0.
    engine::SettingsStore saved(folder_ / "settings.json");
    return saved.GetInt("Stars", -1);
  }

  MapMenu* map_ = nullptr;
  static bool Locked(engine::Button* button) {
    return button->gameObject().GetComponent<LevelButton>()->IsLocked();
  }

  engine::Button* shown_ = nullptr;
  engine::Button* hidden_ = nullptr;
};

TEST_F(DebugAdjustStarsTest, KeysChangeTheStoredTotalByOneAndLogTheNewTotal) {
  struct Case {
    int before;
    std::vector<std::string> keys;
    int after;
    std::string logged;  // empty: nothing
  };
  const Case cases[] = {
      {0, {"Up"}, 1, "DEBUG: Added a Star. New Total = 1"},
      {4, {"Down"}, 3, "DEBUG: Removed a Star. New Total = 3"},
      {1, {"Down"}, 0, "DEBUG: Removed a Star. New Total = 0"},
      // Both in one frame: Up wins and Down is not looked at.
      {2, {"Up", "Down"}, 3, "DEBUG: Added a Star. New Total = 3"},
      {0, {"Down"}, 0, ""},
      {0, {"Left", "Right"}, 0, ""},
      // A stored total at the end of the range stays there.
      {2147483647, {"Up"}, 2147483647, "DEBUG: Added a Star. New Total = 2147483647"},
  };
  for (const Case& c : cases) {
    LoadMap(c.before);
    Press(c.keys);
    EXPECT_EQ(PrefsManager::Stars(), c.after) << c.before << " then " << c.keys[0];
    EXPECT_EQ(SavedStars(), c.after) << "saved at once";
    if (c.logged.empty())
      EXPECT_TRUE(infos_.empty()) << infos_.front();
    else
      EXPECT_EQ(infos_, std::vector<std::string>{c.logged});
  }
}

TEST_F(DebugAdjustStarsTest, AChangeRefreshesTheStarTotalAndEveryButtonShownOrNot) {
  LoadMap(0);
  ASSERT_TRUE(Locked(shown_));
  ASSERT_EQ(map_->StarText->text(), "0");
  Press({"Up"});
  EXPECT_EQ(map_->StarText->text(), "1");
  EXPECT_FALSE(Locked(shown_));
  EXPECT_TRUE(Locked(hidden_)) << "its level needs 2 stars";
  Press({"Up"});
  EXPECT_EQ(map_->StarText->text(), "2");
  // The other region's button is refreshed while hidden, so it is open when the region shows.
  EXPECT_FALSE(Locked(hidden_));
}

TEST_F(DebugAdjustStarsTest, RefreshingKeepsOneClickActionAButton) {
  LoadMap(0);
  ASSERT_EQ(shown_->listenerCount(), 1u);
  for (int i = 0; i < 3; ++i) Press({"Up"});
  EXPECT_EQ(shown_->listenerCount(), 1u);
  // The other region's button gets its one when it first shows.
  hidden_->transform().parent()->gameObject().SetActive(true);
  engine_.RunFrame(0.02);
  EXPECT_EQ(hidden_->listenerCount(), 1u);
}

TEST_F(DebugAdjustStarsTest, NoChangeRefreshesNothing) {
  LoadMap(0);
  // Any refresh would write the total over this marker, so its survival shows that Down at zero
  // skipped the refresh.
  map_->StarText->SetText("untouched");
  Press({"Down"});
  EXPECT_EQ(map_->StarText->text(), "untouched");
}

}  // namespace
}  // namespace glacium
