/*
 * Starts shipped levels in the real level scene and checks that the score and timer panels are
 * shown in a normal level and hidden in a classroom one. A single GameManager loads the levels one
 * after another, so the check also covers going from shown to hidden within a run.
 */
#include <gtest/gtest.h>

#include "creatures/pickup.h"
#include "play/level_catalog.h"
#include "scenes/scene_content.h"
#include "scenes/test_scene.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class TestSceneClassroomTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine_.RegisterScene(TestScene::NAME, TestScene::Build);
  }
  void TearDown() override {
    // The pickup registry is process-wide: leave it as a fresh process has it.
    std::vector<std::shared_ptr<Pickup>> left = Pickup::GlobalPickupList();
    // The loop walks a copy of the registry, so it stays valid if Destroy takes entries out of the
    // list.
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
  for (const Case& c : {Case{1, false}, Case{3, true}, Case{8, true}}) {
    SCOPED_TRACE(c.levelID);
    LevelCatalog::Result found = LevelCatalog::Find(SceneContent::root(), c.levelID);
    ASSERT_TRUE(found.level) << found.error;
    // Guards the test's own premise: if a level file changes its mode, the test stops here and not
    // at a panel.
    ASSERT_EQ(found.level->enableClassroomMode, c.classroom);
    GameManager* manager = GameManager::Instance();
    // Made only if none exists yet; later rounds go on with the same manager.
    if (!manager) manager = MakeManager();
    manager->LoadScene(*found.level);
    for (int frame = 0; frame < 3; ++frame) engine_.RunFrame(0.02);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), TestScene::NAME);
    engine::GameObject* canvas = engine::SceneManager::GetActiveScene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    int panels = 0;
    for (engine::Transform* child : canvas->transform().children()) {
      const std::string& name = child->gameObject().name();
      if (name != "Score Panel" && name != "Timer Panel") continue;
      ++panels;
      EXPECT_EQ(child->gameObject().activeSelf(), !c.classroom) << name;
    }
    // Without this count a renamed or missing panel would simply be skipped by the loop, and the
    // test would pass with nothing checked.
    EXPECT_EQ(panels, 2);
  }
}

}  // namespace
}  // namespace glacium
