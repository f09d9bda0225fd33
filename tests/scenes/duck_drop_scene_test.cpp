// The shipped Zaza Vira scene, built from its content and played without a window: warming the
// ice fills and drains the ponds, so ducks swim and fall down the moulins, and the game ends in
// its result with the level's keys stored.
#include "scenes/duck_drop_scene.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "scenes/duck_drop_layout_file.h"
#include "scenes/scene_content.h"
#include "tests/duckdrop/duck_drop_fixture.h"

namespace glacium::testing {
namespace {

// Each test starts with the shipped scene loaded and one frame run, but with the game not yet
// started; a test that wants play calls StartGame() itself.
class DuckDropSceneTest : public DuckDropTest {
 protected:
  DuckDropSceneTest() {
    engine.RegisterScene(DuckDropScene::NAME, DuckDropScene::Build);
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is only noted here. The director then stays null if it is not found, and each test asserts
    // on it before use.
    EXPECT_TRUE(engine.LoadSceneNow(DuckDropScene::NAME));
    Frame(0.02);
    engine::GameObject* object = Scene().Find("Zaza Vira Director");
    director = object ? object->GetComponent<DuckDropDirector>() : nullptr;
  }
  /// Errors other than the sounds that cannot load without an audio device in tests.
  std::vector<std::string> Faults() const {
    // Filters the error lines gathered by the base fixture by their text, so any other error still
    // makes a test fail.
    std::vector<std::string> faults;
    for (const std::string& line : errors)
      if (line.find("Audio device hasn't been opened") == std::string::npos) faults.push_back(line);
    return faults;
  }
  DuckDropDirector* director = nullptr;
};

TEST_F(DuckDropSceneTest, EveryPondHasItsMoulinAndTheSceneHoldsTheAuthoredGoals) {
  ASSERT_NE(director, nullptr);
  // Reads the layout from the same content file as the scene, so the expected counts follow the
  // file when ponds or goals are added.
  DuckDropLayout layout =
      *DuckDropLayoutFile::Read(SceneContent::Path(DuckDropScene::CONTENT_FILE)).layout;
  EXPECT_GE(layout.ponds.size(), 3u);
  ASSERT_EQ(director->allIceDips.size(), layout.ponds.size());
  for (const auto& pond : director->allIceDips) {
    ASSERT_TRUE(pond);
    ASSERT_NE(pond->LinkedMoulin(), nullptr);
    EXPECT_NE(pond->LinkedMoulin()->Spline(), nullptr);
    EXPECT_TRUE(pond->animationController);
    EXPECT_TRUE(pond->LinkedMoulin()->animationController);
  }
  EXPECT_EQ(Goal::AllGoals().size(), layout.goals.size());
  EXPECT_EQ(director->levelDetails.id, layout.level);
  EXPECT_EQ(director->CurrentState(), DuckDropDirector::GameState::INITIALISE);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(DuckDropSceneTest, EscapePausesAndResumesAndOnTheStartCardGoesBackToTheMap) {
  ASSERT_NE(director, nullptr);
  // An empty scene under the map's name is enough to see where Escape leads, without building the
  // real map.
  engine.RegisterScene("Map", [](engine::Scene&) {});
  // Press and release each get an input frame and an engine frame of their own, so one call is one
  // complete key stroke and the next call counts as a new press.
  auto escape = [this] {
    engine::Input::BeginFrame();
    engine::Input::KeyDown("Escape");
    Frame(0.02);
    engine::Input::BeginFrame();
    engine::Input::KeyUp("Escape");
    Frame(0.02);
  };
  director->StartGame();
  Frame(0.02);
  escape();
  EXPECT_TRUE(DuckDropDirector::IsPaused());
  EXPECT_NE(Scene().Find("Pause Panel"), nullptr) << "shown";
  escape();
  EXPECT_FALSE(DuckDropDirector::IsPaused());
  EXPECT_EQ(Scene().Find("Pause Panel"), nullptr) << "hidden again";

  // The director member still holds the pointer found in the first scene, so from here on the test
  // goes only through Scene().
  ASSERT_TRUE(engine.LoadSceneNow(DuckDropScene::NAME));  // a fresh scene, on its start card
  Frame(0.02);
  escape();
  EXPECT_EQ(Scene().name(), "Map");
  // The input state is static and would otherwise be carried into the next test.
  engine::Input::Reset();
}

TEST_F(DuckDropSceneTest, WarmIceMakesDucksSwimAndFallAndTheGameEndsInItsStoredResult) {
  ASSERT_NE(director, nullptr);
  director->StartGame();
  director->SetTemperature(0.8f);
  // States come and go during the run, so each frame adds what it sees to these sets, and the
  // checks afterwards ask only whether a state ever occurred, not when or in what order.
  std::set<DuckState> seen;
  std::set<DipState> ponds;
  bool opened = false;
  // 600 frames of 0.05 seconds make 30 seconds of warm play.
  for (int frame = 0; frame < 30 * 20; ++frame) {
    Frame(0.05);
    // Entries of the duck list can be empty, so each is tested before its state is read.
    for (const auto& duck : director->allDucks)
      if (duck) seen.insert(duck->CurrentState());
    for (const auto& pond : director->allIceDips) {
      ponds.insert(pond->CurrentState());
      opened = opened || pond->LinkedMoulin()->CurrentState() == MoulinState::OPEN;
    }
  }
  EXPECT_TRUE(seen.count(DuckState::SWIMMING));
  EXPECT_TRUE(seen.count(DuckState::FALLING));
  EXPECT_TRUE(ponds.count(DipState::FILLING));
  EXPECT_TRUE(ponds.count(DipState::DRAINING));
  EXPECT_TRUE(opened);

  director->SetTemperature(0.1f);  // the ponds freeze and the ducks walk over them
  // Another 620 frames add 31 seconds, so about 61 seconds have been played in all when the
  // evaluation is expected.
  for (int frame = 0; frame < 31 * 20; ++frame) Frame(0.05);
  EXPECT_EQ(director->CurrentState(), DuckDropDirector::GameState::EVALUATION);
  // Only the presence of the keys is checked, since the score depends on how the ducks happened to
  // move.
  EXPECT_TRUE(PrefsManager::Store().HasKey("Points17"));
  EXPECT_TRUE(PrefsManager::Store().HasKey("Points"));
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace glacium::testing
