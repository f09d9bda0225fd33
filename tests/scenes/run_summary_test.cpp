/*
 * Pins down the JSON that RunSummary::Gather returns: its keys, their order and their values.
 * Gather is handed only the frame count and finds the rest through the game manager and its
 * GlaciumSystem, so the tests create and link these, set a level and run frames first. Parts that
 * do not exist are reported as null, except the goal, whose key is left out.
 */
#include "scenes/run_summary.h"

#include <gtest/gtest.h>

#include "simulation/glacium_system.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class RunSummaryTest : public GameFlowTest {};

TEST_F(RunSummaryTest, ASceneWithoutManagerOrDriverGivesNulls) {
  EXPECT_EQ(RunSummary::Gather(3).dump(),
            R"({"scene":"","frames":3,"gameState":null,"score":null,"stars":null,)"
            R"("blocks":null,"penguins":null,"rates":null})");
}

TEST_F(RunSummaryTest, ARunningLevelReportsStateScoreStarsBlocksAndRates) {
  GameManager* manager = MakeManager();
  auto* driver = engine::SceneManager::GetActiveScene()
                     .CreateGameObject("GlaciumSystem")
                     ->AddComponent<GlaciumSystem>();
  manager->glaciumSystem = driver;
  Level level = IceLevel(1);
  // The three rates differ, so a mix-up between them would show in the summary.
  level.inputVolume = 2.0f;
  level.meltRate = 0.01f;
  level.surfaceMeltRate = 0.3f;
  manager->SetLevelDetails(level);
  for (int frame = 0; frame < 30; ++frame) engine_.RunFrame(0.02);
  // Set after the last frame, so that play cannot change the score before it is gathered.
  manager->ScoreSystem().SetCurrentScore(21);
  nlohmann::ordered_json summary = RunSummary::Gather(30);
  EXPECT_EQ(summary["gameState"], "INGAME");
  EXPECT_EQ(summary["score"], 21);
  EXPECT_EQ(summary["stars"], 2);
  EXPECT_EQ(summary["blocks"], driver->iceBlocks.size());
  EXPECT_GT(driver->iceBlocks.size(), 0u);
  // 0.01f and 0.3f have no exact binary form and would print with a long tail if simply widened to
  // double, so this text also checks that they come out short.
  EXPECT_EQ(summary["rates"].dump(), R"({"snowfall":2.0,"oceanMelt":0.01,"surfaceMelt":0.3})");
  std::string keys;
  for (const auto& [key, value] : summary.items()) keys += key + " ";
  EXPECT_EQ(keys, "scene frames gameState score stars blocks penguins rates ");
}

// The goal is reported only on a level that has one, as its kind and whether it is met yet.
TEST_F(RunSummaryTest, ALevelWithAGoalReportsItsKindAndWhetherItIsMet) {
  GameManager* manager = MakeManager();
  auto* driver = engine::SceneManager::GetActiveScene()
                     .CreateGameObject("GlaciumSystem")
                     ->AddComponent<GlaciumSystem>();
  manager->glaciumSystem = driver;
  Level level = IceLevel(1);
  level.inputVolume = 2.0f;
  LevelGoal goal;
  goal.text = "level.1.goal";
  goal.kind = LevelGoal::Kind::ICE_VOLUME;
  // A minimum of zero is met by whatever ice there is, so only the holding time decides. The first
  // 30 frames of 0.02 s make 0.6 s, short of the one second asked; 60 frames make 1.2 s.
  goal.min = 0.0f;
  goal.seconds = 1.0f;
  level.goal = goal;
  manager->SetLevelDetails(level);
  for (int frame = 0; frame < 30; ++frame) engine_.RunFrame(0.02);
  EXPECT_EQ(RunSummary::Gather(30)["goal"].dump(), R"({"kind":"iceVolume","met":false})");
  for (int frame = 0; frame < 30; ++frame) engine_.RunFrame(0.02);
  nlohmann::ordered_json summary = RunSummary::Gather(60);
  EXPECT_EQ(summary["goal"].dump(), R"({"kind":"iceVolume","met":true})");
  std::string keys;
  for (const auto& [key, value] : summary.items()) keys += key + " ";
  EXPECT_EQ(keys, "scene frames gameState score stars blocks penguins rates goal ");

  // The next level, without a goal, reports none.
  manager->SetLevelDetails(IceLevel(2));
  EXPECT_FALSE(RunSummary::Gather(61).contains("goal"));
}

}  // namespace
}  // namespace glacium
