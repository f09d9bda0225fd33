// A Greenland level played from the map's Go button to game over in the real level scene, with
// physics and animation running: seals ride the Greenland model's ice past bears, fish and
// coins, and the result is stored.
#include <gtest/gtest.h>

#include <algorithm>

#include "behaviours/state_behaviours.h"
#include "creatures/creature_director.h"
#include "creatures/pickup_manager.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_subsystem.h"
#include "play/level_file.h"
#include "progress/prefs_manager.h"
#include "scenes/scene_content.h"
#include "scenes/shop_managers.h"
#include "scenes/test_scene.h"
#include "simulation/ice_velocity.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class GreenlandLevelPlay : public GameFlowTest {};

TEST_F(GreenlandLevelPlay, SummerMeltRunsFromItsStartToGameOver) {
  engine_.AddSubsystem(std::make_unique<engine::PhysicsSubsystem>());
  engine_.AddSubsystem(std::make_unique<engine::AnimatorSubsystem>());
  StateBehaviours::Register();
  engine_.RegisterScene(TestScene::NAME, TestScene::Build);
  LevelFile::Result level = LevelFile::Read(SceneContent::Path("levels/9-summer-melt.json"));
  ASSERT_TRUE(level.level) << level.error;
  ASSERT_TRUE(level.level->greenlandMode);
  level.level->bronzeScore = 0;  // a star whatever the seals collect: stars are stored on a rise
  // The map's part: its manager, and the shops' first set-up that names the seal skin.
  engine_.RegisterScene("Map", [](engine::Scene& scene) {
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    ShopManagers::EnsureCreated(scene);
  });
  ASSERT_TRUE(engine_.LoadSceneNow("Map"));
  GameManager::Instance()->LoadScene(*level.level);

  constexpr double FRAME = 1.0 / 60.0;
  engine_.RunFrame(FRAME);  // the level scene loads at the end of this frame
  GameManager* manager = GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->CurrentState(), GameManager::GameState::INGAME);
  GlaciumSystem* system = manager->glaciumSystem.Get();
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(system->greenlandMode);
  EXPECT_EQ(system->debugSimSpeedMod, 3.0f);
  CreatureDirector* creatures = CreatureDirector::Instance();
  ASSERT_NE(creatures, nullptr);
  EXPECT_NE(creatures->BearManager(), nullptr);
  EXPECT_EQ(creatures->SealManager(), nullptr) << "no seal hazards in Greenland";

  int mostRiders = 0;
  std::size_t mostBlocks = 0;
  float furthestLine = 0.0f;
  int frames = 0;
  while (manager->CurrentState() == GameManager::GameState::INGAME && frames < 70 * 60) {
    engine_.RunFrame(FRAME);
    ++frames;
    if (creatures->PenguinManager())
      mostRiders = std::max(mostRiders, creatures->PenguinManager()->PenguinCount());
    mostBlocks = std::max(mostBlocks, system->iceBlocks.size());
    furthestLine = std::max(furthestLine, IceVelocity::GroundingLineX());
  }
  EXPECT_EQ(manager->CurrentState(), GameManager::GameState::GAMEOVER);
  EXPECT_NEAR(frames * FRAME, GameManager::GAME_LENGTH, 0.1);
  EXPECT_GT(mostRiders, 0) << "seals were dropped on the ice";
  EXPECT_GT(mostBlocks, 50u);
  EXPECT_GT(furthestLine, 16.0f) << "the grounded ice reached past the start of the fit";
  // Game over stops and empties the sheet and stores the level's result.
  EXPECT_FALSE(system->runSimulation);
  EXPECT_TRUE(system->iceBlocks.empty());
  EXPECT_GE(PrefsManager::GetStarsForLevel(9), 1);
  EXPECT_EQ(PrefsManager::GetStarsForLevel(9), manager->ScoreSystem().ThresholdsMet());
  EXPECT_EQ(PrefsManager::GetPointsForLevel(9), manager->ScoreSystem().CurrentScore());
  EXPECT_EQ(manager->currLevelID, -1);
}

}  // namespace
}  // namespace glacium
