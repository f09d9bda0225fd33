// The level screen put into words while level 1 plays in the real level scene: every widget
// has its name and help text, and the narration follows the level's start, pause and end.
#include "scenes/scene_narrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "behaviours/state_behaviours.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "play/level_file.h"
#include "presentation/control_descriptions.h"
#include "scenes/scene_content.h"
#include "scenes/shop_managers.h"
#include "scenes/test_scene.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

// One simulated step, in seconds. The tests pass it to RunFrame themselves, so timing does not
// depend on the speed of the machine.
constexpr double FRAME = 1.0 / 60.0;

// One utterance as the narrator's listener received it, kept in the order of arrival.
struct Said {
  float time;
  std::string kind;
  std::string text;
};

class SceneNarratorTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine_.AddSubsystem(std::make_unique<engine::PhysicsSubsystem>());
    engine_.AddSubsystem(std::make_unique<engine::AnimatorSubsystem>());
    StateBehaviours::Register();
    engine_.RegisterScene(TestScene::NAME, TestScene::Build);
    // A bare map that holds just the managers, enough for a level to be started from it without
    // building the real map screen.
    engine_.RegisterScene("Map", [](engine::Scene& scene) {
      scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
      ShopManagers::EnsureCreated(scene);
    });
    SceneNarrator::SetListener([this](float time, std::string_view kind, const std::string& text) {
      // The kind arrives as a view, so it is copied into a string that can outlive the call.
      said_.push_back({time, std::string(kind), text});
    });
  }
  void TearDown() override {
    // The listener captures this fixture but is held statically, so it has to be removed before
    // the fixture is destroyed.
    SceneNarrator::SetListener({});
    GameFlowTest::TearDown();
  }

  /// Level 1 started as the map's Go button starts it, its scene loaded.
  GameManager& StartLevelOne() {
    LevelFile::Result level = LevelFile::Read(SceneContent::Path("levels/1-first-shelf.json"));
    EXPECT_TRUE(level.level) << level.error;
    EXPECT_TRUE(engine_.LoadSceneNow("Map"));
    GameManager::Instance()->LoadScene(*level.level);
    engine_.RunFrame(FRAME);
    return *GameManager::Instance();
  }
  void Run(double seconds) {
    // Adding a half rounds to the nearest frame count; plain truncation could lose a frame when
    // the division lands just below a whole number. One second gives 60 frames.
    for (int i = 0; i < int(seconds / FRAME + 0.5); ++i) engine_.RunFrame(FRAME);
  }
  std::vector<Said> Summaries() const {
    std::vector<Said> summaries;
    for (const Said& said : said_)
      if (said.kind == SceneNarrator::SUMMARY) summaries.push_back(said);
    return summaries;
  }

  std::vector<Said> said_;
};

TEST_F(SceneNarratorTest, EveryWidgetOfTheLevelScreenHasANameAndAHelpText) {
  StartLevelOne();
  Run(1.0);  // the first tutorial message, with its own button, is up
  std::vector<std::string> widgets;
  for (const auto& object : engine_.activeScene().objects()) {
    if (!object->GetComponent<engine::Button>() && !object->GetComponent<engine::Slider>() &&
        !object->GetComponent<engine::Toggle>())
      continue;
    widgets.push_back(object->name());
    std::optional<ControlDescriptions::Description> described =
        ControlDescriptions::Of(object->name());
    ASSERT_TRUE(described) << object->name() << " has no name or help text";
    EXPECT_FALSE(described->name.empty()) << object->name();
    // Help longer than the name cannot be a mere repeat of it.
    EXPECT_GT(described->help.size(), described->name.size()) << object->name();
  }
  // A widget renamed or taken away leaves its entry naming nothing.
  for (const ControlDescriptions::Control& control : ControlDescriptions::LevelScreen())
    EXPECT_TRUE(std::any_of(widgets.begin(), widgets.end(), [&](const std::string& name) {
      // Entries match by prefix, so one entry can cover several widgets whose names start alike.
      // The loop above checks that each widget has an entry, this one that each entry has a
      // widget.
      return name.starts_with(control.objectName);
    })) << control.objectName;
}

TEST_F(SceneNarratorTest, TheNarrationStartsWithTheLevelHoldsInThePauseAndEndsWithIt) {
  GameManager& manager = StartLevelOne();
  ASSERT_EQ(manager.CurrentState(), GameManager::GameState::INGAME);
  // The first summary comes at the start and the second one interval later; the extra second
  // leaves room for both without reaching a third.
  Run(SceneNarrator::SUMMARY_EVERY + 1.0);
  std::vector<Said> summaries = Summaries();
  ASSERT_EQ(summaries.size(), 2u);
  const float start = summaries[0].time;
  // Summaries can only fall on frame boundaries, hence the tolerance of two frames, about 0.033 s.
  EXPECT_NEAR(summaries[1].time - start, SceneNarrator::SUMMARY_EVERY, 2 * FRAME);
  EXPECT_NE(summaries[0].text.find("62 seconds left."), std::string::npos) << summaries[0].text;
  EXPECT_NE(summaries[1].text.find("penguin"), std::string::npos) << summaries[1].text;
  // This covers every kind of utterance, not just the summaries: times may be equal but never run
  // backwards.
  for (std::size_t i = 1; i < said_.size(); ++i) EXPECT_GE(said_[i].time, said_[i - 1].time);

  manager.SetCurrentState(GameManager::GameState::PAUSED);
  std::size_t beforePause = said_.size();
  // The pause lasts three intervals, so a narrator that kept counting would be caught. The total
  // is compared, so no other kind of utterance may slip in either.
  Run(3 * SceneNarrator::SUMMARY_EVERY);
  EXPECT_EQ(said_.size(), beforePause) << said_.back().text;
  manager.SetCurrentState(GameManager::GameState::INGAME);
  // Part of the extra second from the first run is already on the clock, so the third summary
  // falls due shortly before this run ends.
  Run(SceneNarrator::SUMMARY_EVERY);
  // The play time before the pause counts towards the next summary.
  EXPECT_EQ(Summaries().size(), 3u);

  manager.SetCurrentState(GameManager::GameState::GAMEOVER);
  // Counted after the state change, so words spoken at the very moment the level ends are allowed;
  // only later ones fail the test.
  std::size_t atTheEnd = said_.size();
  Run(2 * SceneNarrator::SUMMARY_EVERY);
  EXPECT_EQ(said_.size(), atTheEnd);
  // Asked directly, the narrator has nothing to sum up either, so the silence does not come from
  // the listener alone.
  EXPECT_EQ(engine_.activeScene().Find("Scene Narrator")->GetComponent<SceneNarrator>()->Summary(),
            "");
}

}  // namespace
}  // namespace glacium
