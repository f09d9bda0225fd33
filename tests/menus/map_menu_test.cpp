/*
 * Builds small map scenes and checks how the map menu and its level buttons turn stored progress
 * into locks, stars, panel texts and level starts. A test stores its preferences first, then calls
 * LoadMap, which hands the levels and button ids to the scene builder and runs one frame so that
 * everything starts. After that it clicks the real button widgets or calls the menu's methods, and
 * reads the outcome from the panel texts, the selected level, the active flags of objects or the
 * carrier object that a level start leaves behind.
 */
#include "menus/map_menu.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "menus/level_button.h"
#include "menus/main_menu_audio.h"
#include "play/load_level_script.h"
#include "progress/prefs_manager.h"
#include "tests/locale/scratch_locale.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

// Fixture whose scene builder receives nothing but the scene, so the levels and button ids wait in
// members until the load reads them. Each load of "Map" replaces map_ and the entries of buttons_;
// pointers copied from them earlier belong to the scene before.
class MapMenuTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // The game manager's level start needs the level scene in the build order.
    engine_.RegisterScene("TestScene", [](engine::Scene&) {});
    engine_.RegisterScene("Map", [this](engine::Scene& scene) { BuildMap(scene); });
  }

  // The name and description are plain texts rather than keys, and the panel shows them unchanged:
  // MapLevel(2, 0) gives the title "Level 2" and the description "About level 2".
  static Level MapLevel(int id, int starsRequired) {
    Level level = IceLevel(id);
    level.name = "Level " + std::to_string(id);
    level.description = "About level " + std::to_string(id);
    level.starsRequired = starsRequired;
    return level;
  }

  /// Loads a map scene holding `levels` and one button per entry of `buttonIDs`, then lets
  /// everything start.
  void LoadMap(std::vector<Level> levels, std::vector<int> buttonIDs) {
    // Both members must be filled before the load, because BuildMap reads them while LoadSceneNow
    // runs.
    levels_ = std::move(levels);
    buttonIDs_ = std::move(buttonIDs);
    engine_.LoadSceneNow("Map");
    engine_.RunFrame(0.02);
  }

  void BuildMap(engine::Scene& scene) {
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    engine::GameObject* root = scene.CreateGameObject("Map");
    map_ = root->AddComponent<MapMenu>();
    map_->levelList = levels_;
    map_->levelTitle = Child(scene, root, "Title")->AddComponent<engine::Text>();
    map_->levelDescription = Child(scene, root, "Description")->AddComponent<engine::Text>();
    // A test may load the map several times, and the buttons of the scene before must not stay at
    // the front, where buttons_[0] would find them.
    buttons_.clear();
    for (int id : buttonIDs_) buttons_.push_back(MakeButton(scene, root, id));
  }

  static engine::GameObject* Child(engine::Scene& scene, engine::GameObject* parent,
                                   const std::string& name) {
    engine::GameObject* child = scene.CreateGameObject(name);
    child->transform().SetParent(&parent->transform());
    return child;
  }

  static LevelButton* MakeButton(engine::Scene& scene, engine::GameObject* parent, int id) {
    engine::GameObject* object = Child(scene, parent, "Level " + std::to_string(id));
    object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<LevelButton>();
    button->levelID = id;
    // StarsShown walks down by position, so "Pressed" has to stay the button's first child and
    // "Stars" the first child of that. The star images begin hidden, so each one found shown was
    // switched on by the button itself.
    engine::GameObject* stars = Child(scene, Child(scene, object, "Pressed"), "Stars");
    for (const char* name : LevelButton::STAR_NAMES) Child(scene, stars, name)->SetActive(false);
    return button;
  }

  /// How many of the button's star images are shown.
  static int StarsShown(const LevelButton& button) {
    engine::Transform& stars = *button.transform().GetChild(0)->GetChild(0);  // Pressed/Stars
    int shown = 0;
    for (engine::Transform* star : stars.children()) shown += star->gameObject().activeSelf();
    return shown;
  }

  std::vector<Level> levels_;
  std::vector<int> buttonIDs_;
  MapMenu* map_ = nullptr;
  std::vector<LevelButton*> buttons_;
};

TEST_F(MapMenuTest, OpeningASceneEndsTheMenuMusicUnlessTheSceneIsMissing) {
  engine_.RegisterScene("SealShop", [](engine::Scene&) {});
  LoadMap({MapLevel(1, 0)}, {1});
  // The missing scene has to come first: it leaves the map active and map_ usable for the second
  // pass, while opening "SealShop" leaves the map for good.
  for (const char* scene : {"NoSuchShop", "SealShop"}) {
    SCOPED_TRACE(scene);
    bool missing = std::string(scene) == "NoSuchShop";
    engine::GameObject* music = engine::SceneManager::GetActiveScene().CreateGameObject("Music");
    music->AddComponent<MainMenuAudio>()->audioSource = music->AddComponent<engine::AudioSource>();
    engine_.RunFrame(0.02);
    ASSERT_NE(MainMenuAudio::Instance(), nullptr);
    map_->OnOpenScene(scene);
    engine_.RunFrame(0.02);
    EXPECT_EQ(MainMenuAudio::Instance() != nullptr, missing);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), missing ? "Map" : "SealShop");
    // The first pass writes this line and the log still holds it in the second, so the same check
    // stands in both.
    EXPECT_EQ(Logged("MAP MENU: scene \"NoSuchShop\" is not in the build order"), true);
  }
}

TEST_F(MapMenuTest, ALevelUnlocksAtExactlyItsStarRequirementInTeacherModeOrForTheClass) {
  struct Case {
    int storedStars;
    bool teacherMode;
    bool allLevelsOpen;
    bool unlocked;
  };
  // The level asks for 5 stars. 5 and 6 open it and 4 does not, while teacher mode opens it with 4
  // or 0 and the class setting with 0. Each pass stores all three preferences, so nothing carries
  // over from the case before, and does so before the load, in whose frame the buttons start.
  for (Case c :
       {Case{5, false, false, true}, Case{4, false, false, false}, Case{4, true, false, true},
        Case{0, true, false, true}, Case{6, false, false, true}, Case{0, false, true, true},
        Case{4, true, true, true}}) {
    PrefsManager::SetStars(c.storedStars);
    PrefsManager::SetTeacherMode(c.teacherMode);
    PrefsManager::SetAllLevelsOpen(c.allLevelsOpen);
    LoadMap({MapLevel(2, 5)}, {2});
    EXPECT_EQ(map_->LevelIsUnlocked(2), c.unlocked)
        << c.storedStars << " stars, teacher mode " << c.teacherMode << ", all open "
        << c.allLevelsOpen;
    EXPECT_EQ(buttons_[0]->IsLocked(), !c.unlocked) << c.storedStars;
    // Keys reach only the levels that open.
    EXPECT_EQ(buttons_[0]->button->tabStop(), c.unlocked) << c.storedStars;
  }
}

TEST_F(MapMenuTest, ButtonsShowTheStoredStarsOfTheirLevelButNeverForLevelZero) {
  PrefsManager::SetTeacherMode(true);  // level 9 would be locked without it
  // Level 0 needs no stars and has three stored, so the 0 shown for it below comes from its id,
  // not from a lock or an empty record.
  PrefsManager::SetStarsForLevel(0, 3);
  PrefsManager::SetStarsForLevel(3, 2);
  PrefsManager::SetStarsForLevel(4, 3);
  LoadMap({MapLevel(0, 0), MapLevel(3, 0), MapLevel(4, 0), MapLevel(9, 99)}, {0, 3, 4, 9});
  EXPECT_EQ(StarsShown(*buttons_[0]), 0);
  EXPECT_EQ(StarsShown(*buttons_[1]), 2);
  EXPECT_EQ(StarsShown(*buttons_[2]), 3);
  // Teacher mode opens it, and it still shows only what is stored.
  EXPECT_FALSE(buttons_[3]->IsLocked());
  EXPECT_EQ(StarsShown(*buttons_[3]), 0);
}

TEST_F(MapMenuTest, ALockedButtonShowsNoStarsAndItsClickSaysHowManyStarsOpenIt) {
  PrefsManager::SetStarsForLevel(6, 2);  // the total is now 2, below the requirement
  LoadMap({MapLevel(6, 10), MapLevel(7, 0)}, {6, 7});
  EXPECT_TRUE(buttons_[0]->IsLocked());
  EXPECT_EQ(StarsShown(*buttons_[0]), 0);
  // The open level is chosen first so that the click on the locked one has a selection to clear.
  buttons_[1]->gameObject().GetComponent<engine::Button>()->Click();
  ASSERT_TRUE(map_->selectedLevel);
  buttons_[0]->gameObject().GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(map_->selectedLevel) << "Go must not start the level chosen before";
  EXPECT_EQ(map_->levelTitle->text(), "Level 6");
  const std::string& said = map_->levelDescription->text();
  EXPECT_NE(said.find("Collect 10 stars"), std::string::npos) << said;
  EXPECT_NE(said.find("you have 2, so 8 more"), std::string::npos) << said;

  // A stored total at the bottom of the int range reads as none, never wrapping round.
  PrefsManager::SetStars(std::numeric_limits<std::int32_t>::min());
  // No reload is needed, because the message is worked out at each press: 10 - 0 = 10, where 10
  // minus the raw stored value would not fit in an int.
  buttons_[0]->gameObject().GetComponent<engine::Button>()->Click();
  EXPECT_NE(map_->levelDescription->text().find("you have 0, so 10 more"), std::string::npos)
      << map_->levelDescription->text();
}

TEST_F(MapMenuTest, GoShowsOnlyWhileALevelIsChosenAndASwitchOfRegionLetsItGo) {
  LoadMap({MapLevel(1, 0)}, {1});
  engine::GameObject* go = engine::SceneManager::GetActiveScene().CreateGameObject("Go");
  map_->goButton = go;
  // The button was assigned after the map had started, so this call brings its visibility in line
  // with the empty selection.
  map_->ForceChangeToGreenlandView(false);
  EXPECT_FALSE(go->activeSelf());
  buttons_[0]->gameObject().GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(go->activeSelf());
  map_->ForceChangeToGreenlandView(true);
  EXPECT_FALSE(map_->selectedLevel);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(map_->levelTitle->text(), "Pick a level");
}

TEST_F(MapMenuTest, AClickFillsThePanelAndGoStartsTheSelectedLevel) {
  LoadMap({MapLevel(1, 0), MapLevel(2, 0)}, {1, 2});
  buttons_[1]->gameObject().GetComponent<engine::Button>()->Click();
  ASSERT_TRUE(map_->selectedLevel);
  EXPECT_EQ(map_->selectedLevel->id, 2);
  EXPECT_EQ(map_->levelTitle->text(), "Level 2");
  EXPECT_EQ(map_->levelDescription->text(), "About level 2");
  map_->OnPressGo();
  // The search comes before another frame runs: the carrier is made during the press itself.
  EXPECT_NE(engine::GameObject::Find(LoadLevelScript::CARRIER_NAME), nullptr);
}

// A level's name and description are keys, read in the language of the moment the panel
// shows: a language chosen after the map was built shows on the next press.
TEST_F(MapMenuTest, ThePanelShowsTheLevelsTextsInTheLanguageOfThePress) {
  // This must be set up before the first press reads a text and must live to the end of the test,
  // since its destructor resets Locale and deletes the files. The German file leaves out the
  // description on purpose, to leave a gap for English to fill.
  ScratchLocale texts({{"en", R"({"level":{"2":{"name":"Warm Sea","description":"It melts."}}})"},
                       {"de", R"({"level":{"2":{"name":"Warmes Meer"}}})"}});
  Level level = MapLevel(2, 0);
  level.name = "level.2.name";
  level.description = "level.2.description";
  LoadMap({level}, {2});
  engine::Button* button = buttons_[0]->gameObject().GetComponent<engine::Button>();
  button->Click();
  EXPECT_EQ(map_->levelTitle->text(), "Warm Sea");
  ASSERT_TRUE(Locale::Use("de"));
  button->Click();
  EXPECT_EQ(map_->levelTitle->text(), "Warmes Meer");
  EXPECT_EQ(map_->levelDescription->text(), "It melts.") << "English stands in for a gap";
}

TEST_F(MapMenuTest, GoWithNothingSelectedDoesNothing) {
  LoadMap({MapLevel(1, 0)}, {1});
  map_->OnPressGo();
  EXPECT_EQ(engine::GameObject::Find(LoadLevelScript::CARRIER_NAME), nullptr);
  // The manager is present, so it is the empty selection that stops the start and not the lack of
  // a manager to carry it out.
  EXPECT_NE(GameManager::Instance(), nullptr);
}

TEST_F(MapMenuTest, AnUnknownLevelClearsTheSelectionAndKeepsThePanel) {
  LoadMap({MapLevel(1, 0)}, {1});
  map_->OnShowLevelInfo(1);
  map_->OnShowLevelInfo(42);
  EXPECT_FALSE(map_->selectedLevel);
  // The panel still names level 1, yet Go below starts nothing: the selection decides what starts,
  // not the text on show.
  EXPECT_EQ(map_->levelTitle->text(), "Level 1");
  map_->OnPressGo();
  EXPECT_EQ(engine::GameObject::Find(LoadLevelScript::CARRIER_NAME), nullptr);
}

TEST_F(MapMenuTest, RunningAButtonsStartUpAgainUnlocksItAndAddsOneMoreClickAction) {
  LoadMap({MapLevel(5, 3)}, {5});
  LevelButton& button = *buttons_[0];
  auto* widget = button.gameObject().GetComponent<engine::Button>();
  ASSERT_TRUE(button.IsLocked());
  // Stars stored for another level count too: level 1's three bring the total to 3, exactly what
  // level 5 asks for.
  PrefsManager::SetStarsForLevel(1, 3);
  button.Start();
  EXPECT_FALSE(button.IsLocked());
  // Clears the selection between the first run's action and the second's: only a second action
  // can select the level again after it.
  widget->AddListener([this] { map_->selectedLevel.reset(); });
  // Start has now run at the load and once above, and this run puts its action behind the reset.
  // Listeners run in the order they were added, so the click selects level 5, clears the selection
  // and selects it again; without the new action the selection would end up empty.
  button.Start();
  widget->Click();
  ASSERT_TRUE(map_->selectedLevel);
  EXPECT_EQ(map_->selectedLevel->id, 5);
}

TEST_F(MapMenuTest, RegionViewsSwitchTogetherAndSkipUnassignedOnes) {
  LoadMap({}, {});
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  engine::GameObject* greenland = scene.CreateGameObject("Greenland View");
  engine::GameObject* greenlandButtons = scene.CreateGameObject("Greenland Buttons");
  engine::GameObject* antarctica = scene.CreateGameObject("Antarctica View");
  map_->greenlandCamView = greenland;
  map_->greenlandButtons = greenlandButtons;
  map_->antarcticaCamView = antarctica;  // no Antarctic buttons parent
  // The missing Antarctic parent is met on both paths, once when that region is hidden and once
  // when it is shown, and neither may stop the other objects from switching.
  map_->ForceChangeToGreenlandView(true);
  EXPECT_TRUE(greenland->activeSelf());
  EXPECT_TRUE(greenlandButtons->activeSelf());
  EXPECT_FALSE(antarctica->activeSelf());
  map_->ForceChangeToGreenlandView(false);
  EXPECT_FALSE(greenland->activeSelf());
  EXPECT_FALSE(greenlandButtons->activeSelf());
  EXPECT_TRUE(antarctica->activeSelf());
}

TEST_F(MapMenuTest, TheMapOpensOnTheRegionOfTheLastLevelPlayed) {
  // The manager kept from the last level outlives the map's own newcomer.
  GameManager* kept = MakeManager("Kept GameManager");
  kept->isOnGreenlandSystem = true;
  // This scene has its own builder because the views must be assigned before the map menu starts:
  // the region is chosen at the start, with no call from the test.
  engine_.RegisterScene("Map Views", [this](engine::Scene& scene) {
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    map_ = scene.CreateGameObject("Map")->AddComponent<MapMenu>();
    map_->greenlandCamView = scene.CreateGameObject("Greenland View");
    map_->antarcticaCamView = scene.CreateGameObject("Antarctica View");
  });
  engine_.LoadSceneNow("Map Views");
  engine_.RunFrame(0.02);
  // The views below prove something only if the kept manager won: the newcomer from the scene
  // never had its region set to Greenland.
  ASSERT_EQ(GameManager::Instance(), kept);
  EXPECT_TRUE(map_->greenlandCamView->activeSelf());
  EXPECT_FALSE(map_->antarcticaCamView->activeSelf());
}

}  // namespace
}  // namespace glacium
