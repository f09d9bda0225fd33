/*
 * Starts shipped levels through the GameManager and inspects the level scene that results. One
 * test checks that classroom mode hides the score and timer panels; the other that science labels
 * follow their switch and overlap neither panels nor each other. Each loops over level ids within
 * one engine, so the manager made for the first level can serve the next. The level has to be
 * loaded and frames run before the scene is searched.
 */
#include <gtest/gtest.h>

#include "creatures/pickup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "instruments/instruments_panel.h"
#include "play/level_catalog.h"
#include "presentation/label_layout.h"
#include "presentation/science_labels.h"
#include "scenes/scene_content.h"
#include "scenes/test_scene.h"
#include "scenes/test_scene_science.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class TestSceneClassroomTest : public GameFlowTest {
 protected:
  // Only registers the scene; the load itself comes from GameManager::LoadScene in each test.
  void SetUp() override {
    GameFlowTest::SetUp();
    engine_.RegisterScene(TestScene::NAME, TestScene::Build);
  }
  void TearDown() override {
    // The pickup registry is process-wide: leave it as a fresh process has it.
    std::vector<std::shared_ptr<Pickup>> left = Pickup::GlobalPickupList();
    // The loop runs over a copy of the registry, so it stays valid if Destroy changes the
    // registry, and the shared pointers keep each pickup alive meanwhile. This comes before the
    // base class tears down the rest.
    for (const auto& pickup : left) pickup->Destroy();
    GameFlowTest::TearDown();
  }
};

// Started the way the map starts them, from the shipped level files.
TEST_F(TestSceneClassroomTest, ClassroomLevelsShowNeitherScoreNorTimer) {
  struct Case {
    int levelID;
    bool classroom;
  };
  // Level 1 is the contrast case: without it, panels hidden in every level would pass. The flag
  // read from each shipped file is asserted first, so an edited level fails there and not at the
  // panels.
  for (const Case& c : {Case{1, false}, Case{3, true}, Case{8, true}}) {
    SCOPED_TRACE(c.levelID);
    LevelCatalog::Result found = LevelCatalog::Find(SceneContent::root(), c.levelID);
    ASSERT_TRUE(found.level) << found.error;
    ASSERT_EQ(found.level->enableClassroomMode, c.classroom);
    // An existing manager is reused; one is made only when there is none, as may be the case on
    // the first pass.
    GameManager* manager = GameManager::Instance();
    if (!manager) manager = MakeManager();
    manager->LoadScene(*found.level);
    for (int frame = 0; frame < 3; ++frame) engine_.RunFrame(0.02);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), TestScene::NAME);
    engine::GameObject* canvas = engine::SceneManager::GetActiveScene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // Counts the panels that were really checked. If one were renamed, the loop would skip it
    // silently, and only the count of 2 would catch that.
    int panels = 0;
    // Goes through the canvas's children because Scene::Find skips hidden objects, and in a
    // classroom level these two are expected to be hidden.
    for (engine::Transform* child : canvas->transform().children()) {
      const std::string& name = child->gameObject().name();
      if (name != "Score Panel" && name != "Timer Panel") continue;
      ++panels;
      EXPECT_EQ(child->gameObject().activeSelf(), !c.classroom) << name;
    }
    EXPECT_EQ(panels, 2);
  }
}

// Played for a few seconds with the instruments open: every name shown lies clear of every
// panel shown and of the other names; the Labels switch says whether they show.
TEST_F(TestSceneClassroomTest, NamesShowWhereTheSwitchSaysAndNeverUnderAPanel) {
  struct Case {
    int levelID;
    bool startsOn;
  };
  for (const Case& c : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(c.levelID);
    LevelCatalog::Result found = LevelCatalog::Find(SceneContent::root(), c.levelID);
    ASSERT_TRUE(found.level) << found.error;
    GameManager* manager = GameManager::Instance();
    if (!manager) manager = MakeManager();
    manager->LoadScene(*found.level);
    engine_.RunFrame(0.02);
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    ASSERT_EQ(scene.name(), TestScene::NAME);
    // Canvases and camera measure the same screen, as a window gives them.
    for (const auto& object : scene.objects())
      if (auto* canvas = object->GetComponent<engine::Canvas>()) canvas->SetScreenSize({1280, 720});
    auto* labels = scene.Find(TestSceneScience::LABELS_OBJECT)->GetComponent<ScienceLabels>();
    ASSERT_NE(labels, nullptr);
    // Opening the instruments adds to the panels the names have to avoid.
    if (auto* instruments = scene.Find("Instruments Canvas")->GetComponent<InstrumentsPanel>())
      instruments->Toggle();
    // 250 frames of 0.02 s make 5 s of play.
    for (int frame = 0; frame < 250; ++frame) engine_.RunFrame(0.02);
    ASSERT_TRUE(labels->toggle);
    EXPECT_EQ(labels->toggle->isOn(), c.startsOn);
    EXPECT_EQ(labels->Shown(), c.startsOn);
    // Level 1 starts with its names off. They are switched on here, and a frame is run to lay them
    // out, so the overlap checks below cover both levels.
    if (!c.startsOn) {
      labels->toggle->SetIsOn(true);  // as a press on the switch
      engine_.RunFrame(0.02);
    }
    ASSERT_TRUE(labels->Shown());
    std::vector<engine::Rect> panels;
    // Uses activeInHierarchy, so a panel hidden through its parent takes up no room. Empty
    // references are skipped.
    for (const engine::Ref<engine::RectTransform>& panel : labels->panels)
      if (panel && panel->gameObject().activeInHierarchy()) panels.push_back(panel->screenRect());
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (const engine::Ref<engine::GameObject>& card : labels->cards)
      if (card && card->activeSelf())
        shown.push_back({card->name(), card->GetComponent<engine::RectTransform>()->screenRect()});
    // Also keeps the overlap loops from passing with nothing to compare.
    EXPECT_GE(shown.size(), 3u) << "the sheet, the rock and the sea at least are named";
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (const engine::Rect& panel : panels)
        EXPECT_FALSE(LabelLayout::Overlap(shown[i].second, panel)) << shown[i].first;
      // Starting at i + 1 compares each pair once: three names give the pairs 0-1, 0-2 and 1-2.
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(LabelLayout::Overlap(shown[i].second, shown[j].second))
            << shown[i].first << " and " << shown[j].first;
    }
  }
}

}  // namespace
}  // namespace glacium
