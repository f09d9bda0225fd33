// Every screen played with keys from its first frame: where the focus starts before any Tab,
// and what Enter does there, in the real scenes with the shipped content.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "duckdrop/duck_drop_director.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/input_subsystem.h"
#include "engine/ui/button.h"
#include "menus/map_menu.h"
#include "play/game_manager.h"
#include "play/level_catalog.h"
#include "play/level_launcher.h"
#include "progress/prefs_manager.h"
#include "quiz/quiz_manager.h"
#include "scenes/build_order.h"
#include "scenes/main_menu_scene.h"
#include "scenes/map_scene.h"
#include "scenes/scene_content.h"
#include "scenes/shop_scene.h"
#include "tests/engine/ui/key_feed.h"
#include "tests/play/game_flow_fixture.h"
#include "tutorial/tutorial.h"

namespace glacium {
namespace {

// The helpers and `before` are public because the cases' lambdas, which stand outside the class,
// drive the test through a reference to it.
class DefaultActionTest : public GameFlowTest {
 public:
  void Open(const std::string& scene) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test body asks
    // HasFatalFailure once the preparation is done.
    ASSERT_TRUE(engine_.LoadSceneNow(scene)) << scene;
    Frames(3);
  }
  /// Starts a level as the map's Go does.
  void Play(int id) {
    ASSERT_TRUE(engine_.LoadSceneNow(FIRST_SCENE));
    // The level is looked up by id in the shipped content. The check on the next line guards the
    // dereference that follows, since a failed lookup carries an error instead of a level.
    LevelCatalog::Result found = LevelCatalog::Find(SceneContent::root(), id);
    ASSERT_TRUE(found.level) << found.error;
    engine_.activeScene().CreateGameObject("Launcher")->AddComponent<LevelLauncher>(*found.level);
    Frames(4);
  }
  /// A click as the mouse gives it, which leaves the keys' focus where it was.
  void Click(const std::string& name) {
    engine::GameObject* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::Button>()->Click();
    Frames(2);
  }
  void Press(const std::string& key) {
    // Press and release are queued for separate frames, so the key is held for one whole frame.
    // The two frames after the release let the key's effect, such as a scene change, take place
    // before anything is checked.
    keys_->down.push_back(key);
    Frames(1);
    keys_->up.push_back(key);
    Frames(2);
  }
  void Frames(int count) {
    // One step is 0.02 s, so Frames(60) plays 1.2 s of game time whatever the real time taken.
    for (int i = 0; i < count; ++i) engine_.RunFrame(0.02);
  }
  engine::GameObject* Find(const std::string& name) { return engine_.activeScene().Find(name); }
  template <typename C>
  C* Component() {
    // Takes the first object that has the component, in the scene's own order, and gives null when
    // there is none. The cases dereference the result at once, so they may ask only for components
    // their scene is sure to have.
    for (const auto& object : engine_.activeScene().objects())
      if (auto* found = object->GetComponent<C>()) return found;
    return nullptr;
  }
  bool Shown(const std::string& name) {
    // An object that is missing counts as not shown, as does one whose parent is inactive. A check
    // that a panel has closed therefore holds whether it was switched off or removed.
    engine::GameObject* object = Find(name);
    return object && object->activeInHierarchy();
  }
  std::string Scene() { return engine_.activeScene().name(); }
  std::string Focused() const {
    engine::Selectable* focused = keys_->events.focused();
    // "none" is the same word the cases use in `focus`, so a screen without focus is compared like
    // any other.
    return focused ? focused->gameObject().name() : "none";
  }
  static GameManager::GameState State() { return GameManager::Instance()->CurrentState(); }

  /// What a screen's preparation noted for its check after Enter.
  std::string before;

 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // Input state is static and outlives a test, so it is cleared here and again in TearDown. A
    // key left down by one case would otherwise reach the next.
    engine::Input::Reset();
    engine_.AddSubsystem(std::make_unique<engine::InputSubsystem>());
    auto feed = std::make_unique<engine::testing_support::KeyFeed>();
    // The plain pointer is taken before the move, because `feed` is empty once the engine owns it.
    keys_ = feed.get();
    engine_.AddSubsystem(std::move(feed));
    RegisterScenes(engine_);
  }
  void TearDown() override {
    engine::Input::Reset();
    GameFlowTest::TearDown();
  }

  // Not owned: the engine holds the feed as a subsystem.
  engine::testing_support::KeyFeed* keys_ = nullptr;
};

// One row of the table: `open` brings the screen up, then the test compares `focus`, presses Enter
// once and asks `enterDid`.
struct ScreenCase {
  const char* screen;
  std::function<void(DefaultActionTest&)> open;
  /// The widget the focus starts on, by object name, or "none".
  const char* focus;
  /// What Enter did, seen after it.
  std::function<bool(DefaultActionTest&)> enterDid;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it a failure would
// show the raw bytes of the struct.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
  *out << screen.screen;
}

using T = DefaultActionTest;
using State = GameManager::GameState;

const ScreenCase CASES[] = {
    {"MainMenu", [](T& t) { t.Open(MainMenuScene::NAME); }, "Play",
     [](T& t) { return t.Scene() == MapScene::NAME; }},
    {"Settings",
     [](T& t) {
       t.Open(MainMenuScene::NAME);
       t.Click("Settings Button");
     },
     "Settings Close", [](T& t) { return !t.Shown("Settings Panel"); }},
    {"TeachersPanel",
     [](T& t) {
       t.Open(MainMenuScene::NAME);
       t.Click("For Teachers");
     },
     "Lessons", [](T& t) { return t.Shown("Lessons Page"); }},
    {"LessonsPage",
     [](T& t) {
       t.Open(MainMenuScene::NAME);
       t.Click("For Teachers");
       // Two panels deep, so that closing the page can be told from closing everything: the check
       // wants the teachers' panel still shown.
       t.Click("Lessons");
     },
     "Lessons Close", [](T& t) { return !t.Shown("Lessons Page") && t.Shown("Teachers Panel"); }},
    {"MapChoosesTheFirstOpenLevel", [](T& t) { t.Open(MapScene::NAME); }, "Level 1",
     [](T& t) {
       // The first Enter on the map only selects. The scene must still be the map, and level 1
       // must be the selected one.
       auto* map = t.Find("Canvas")->GetComponent<MapMenu>();
       return map->selectedLevel && map->selectedLevel->id == 1 && t.Scene() == MapScene::NAME;
     }},
    {"MapStartsTheChosenLevel",
     [](T& t) {
       t.Open(MapScene::NAME);
       // This first Enter selects level 1, and the one the test itself presses then starts it.
       // Together with the case above it shows that starting takes two presses.
       t.Press("Return");
     },
     "Level 1", [](T& t) { return t.Scene() == "TestScene"; }},
    {"MapAfterALevelStartsOnIt",
     [](T& t) {
       // The stars are stored before any scene loads, so both the level and the map opened after
       // it find them.
       PrefsManager::SetStars(5);
       t.Play(4);
       t.Open(MapScene::NAME);
     },
     "Level 4",
     [](T& t) {
       auto* map = t.Find("Canvas")->GetComponent<MapMenu>();
       return map->selectedLevel && map->selectedLevel->id == 4;
     }},
    {"MapLevelChosenByMouse",
     [](T& t) {
       PrefsManager::SetStars(5);
       t.Open(MapScene::NAME);
       // The click does the selecting, so the single Enter that follows must start the level. The
       // focus is expected to have moved to the clicked level as well.
       t.Click("Level 2");
     },
     "Level 2", [](T& t) { return t.Scene() == "TestScene"; }},
    {"LevelTutorialMessage",
     [](T& t) {
       t.Play(1);
       // The number of waiting messages is kept as text. With 5 waiting, `before` is "5"; Enter
       // should leave 4, and 4 + 1 gives "5" again. Adding on the later side avoids subtracting
       // from an unsigned zero.
       t.before = std::to_string(Tutorial::Instance()->events.size());
     },
     "Tutorial Next",
     [](T& t) {
       return std::to_string(Tutorial::Instance()->events.size() + 1) == t.before &&
              T::State() == State::INGAME;
     }},
    {"LevelWithoutTutorial", [](T& t) { t.Play(4); }, "none",
     [](T&) { return T::State() == State::INGAME; }},
    {"PauseMenu",
     [](T& t) {
       t.Play(4);
       t.Click("Pause Button");
     },
     "Resume Button", [](T&) { return T::State() == State::INGAME; }},
    {"ResultCard",
     [](T& t) {
       t.Play(4);
       GameManager::Instance()->SetCurrentState(State::GAMEOVER);
       // Gives the card 1.2 s of game time after game over before its focus is read.
       t.Frames(60);
     },
     "Map Button", [](T& t) { return t.Scene() == MapScene::NAME; }},
    {"QuizAfterAnAnswer",
     [](T& t) {
       t.Play(13);
       // Questions are told apart by their text, so this relies on two successive questions being
       // worded differently.
       t.before = t.Component<QuizManager>()->CurrentQuestion().question;
       t.Click("Answer 1");
     },
     "Next",
     [](T& t) { return t.Component<QuizManager>()->CurrentQuestion().question != t.before; }},
    {"DuckDropStart", [](T& t) { t.Play(17); }, "Start Button",
     [](T& t) {
       return t.Component<DuckDropDirector>()->currentState == DuckDropDirector::GameState::IN_GAME;
     }},
    {"PenguinShop", [](T& t) { t.Open(ShopScene::PENGUIN_SHOP); }, "Back",
     [](T& t) { return t.Scene() == MapScene::NAME; }},
};

class ScreenDefaultTest : public DefaultActionTest,
                          public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenDefaultTest, TheFocusStartsOnTheDefaultAndEnterDoesTheObviousThing) {
  GetParam().open(*this);
  // Stops here if the preparation failed, since the focus and Enter would then be judged on the
  // wrong screen.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Focused(), GetParam().focus);
  EXPECT_FALSE(keys_->events.focusVisible()) << "no ring before a key asks for it";
  Press("Return");
  // Press has already run three frames; with these two, Enter gets 0.1 s to show its effect.
  Frames(2);
  EXPECT_TRUE(GetParam().enterDid(*this)) << "in " << Scene();
}

// The screen's name becomes the end of the test's name, so each must be unique and hold only
// letters, digits or underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenDefaultTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace glacium
