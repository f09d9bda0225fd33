// Level starts through the game manager, the way the map's Go button makes them: each one gives
// the ice that the command-line simulator gives for that level in a fresh process, whatever was
// played before it.
#include "play/level_start.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "play/level_file.h"
#include "presentation/curve_to_sprite.h"
#include "simulation/ice_velocity.h"
#include "simulation/json_reader.h"
#include "simulation/snapshot_file.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

std::string LevelPath(const std::string& file) {
  return std::string(GLACIUM_SOURCE_DIR) + "/content/levels/" + file;
}

Level ReadLevel(const std::string& file) {
  LevelFile::Result read = LevelFile::Read(LevelPath(file));
  EXPECT_TRUE(read.level) << read.error;
  return read.level ? *read.level : Level();
}

/// The level scene reduced to what a level start touches: a game manager wired to a driver and
/// a bedrock drawing.
void BuildLevelScene(engine::Scene& scene) {
  auto* manager = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  manager->glaciumSystem = scene.CreateGameObject("Glacium System")->AddComponent<GlaciumSystem>();
  engine::GameObject* bedrock = scene.CreateGameObject("Bedrock");
  auto* renderer = bedrock->AddComponent<engine::SpriteRenderer>();
  auto* drawing = bedrock->AddComponent<CurveToSprite>();
  drawing->renderer = renderer;
  manager->bedrockCurve = drawing;
}

/// The sheet as the simulator prints it.
Json SheetLine(const GlaciumSystem& system) {
  Json blocks = Json::array();
  for (const IceBlock& block : system.iceBlocks) blocks.push_back(SnapshotFile::BlockToJson(block));
  return Json{{"groundingLineX", IceVelocity::GroundingLineX()}, {"blocks", std::move(blocks)}};
}

class LevelStartTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine_.RegisterScene("TestScene", BuildLevelScene);
    MakeManager("Map GameManager");
  }

  /// Leaves for `level` through the live manager and lets the scene load and start.
  GlaciumSystem& Start(const Level& level) {
    GameManager::Instance()->LoadScene(level);
    engine_.RunFrame(0.0);  // the load happens at the end of the frame
    engine_.RunFixedSteps(0);
    return *engine_.activeScene().Find("Glacium System")->GetComponent<GlaciumSystem>();
  }
};

#ifdef GLACIUM_SIM_BINARY
/// The last line `glacium-sim` prints for `file` after `steps` steps, in a process of its own.
Json FreshSimulatorRun(const std::string& file, int steps) {
  std::string command = std::string(GLACIUM_SIM_BINARY) + " --level " + LevelPath(file) +
                        " --steps " + std::to_string(steps) + " 2>&1";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[65536];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    pclose(pipe);
  }
  Json line = Json::parse(text, nullptr, false);
  if (line.is_discarded()) return Json{{"unreadable", text}};
  line.erase("step");
  return line;
}

TEST_F(LevelStartTest, EveryLevelInARunGivesTheIceOfAFreshSimulatorRun) {
  // Played in this order in one process: the Greenland grounding line only moves seawards within
  // a level, so a fit carried over from the level before would start the next one far out.
  const char* played[] = {"6-ice-rise.json", "11-backward-fjord.json", "7-fjord-islands.json",
                          "9-summer-melt.json", "1-first-shelf.json"};
  constexpr int STEPS = 150;
  for (const char* file : played) {
    GlaciumSystem& system = Start(ReadLevel(file));
    engine_.RunFixedSteps(STEPS);
    Json expected = FreshSimulatorRun(file, STEPS);
    EXPECT_EQ(SheetLine(system), expected) << file;
    GameManager::Instance()->SetCurrentState(GameManager::GameState::GAMEOVER);
  }
}
#endif

TEST_F(LevelStartTest, ALevelStartFitsAfreshSetsTheModelAndDrawsTheBedrock) {
  struct Case {
    const char* file;
    bool greenland;
    float speed;
    int textureHeight;  // 20 pixels a unit from the floor at -15 up to the highest key
  } cases[] = {
      {"1-first-shelf.json", false, 1.5f, 20 * (2 + 15)},
      {"9-summer-melt.json", true, 3.0f, 20 * (7 + 15)},
  };
  for (const Case& c : cases) {
    // What a level played before leaves behind.
    std::vector<IceBlock> farOut(1);
    farOut[0].eastWall = 300.0f;
    farOut[0].grounded = true;
    IceVelocity::CalCoefficientGreenland(farOut, 0.2f, 0.2f, 1.0f, HeightLookup(engine::Curve()),
                                         1.0f, 1.5f);
    GlaciumSystem& system = Start(ReadLevel(c.file));
    EXPECT_EQ(IceVelocity::GroundingLineX(), 16.0f) << c.file;
    EXPECT_FALSE(IceVelocity::GroundedCoefficients().has_value()) << c.file;
    EXPECT_EQ(system.greenlandMode, c.greenland) << c.file;
    EXPECT_EQ(system.debugSimSpeedMod, c.speed) << c.file;
    EXPECT_TRUE(system.runSimulation) << c.file;

    auto* bedrock = engine_.activeScene().Find("Bedrock")->GetComponent<CurveToSprite>();
    ASSERT_NE(bedrock->tex, nullptr) << c.file;
    EXPECT_EQ(bedrock->tex->width(), 20 * 60) << c.file;
    EXPECT_EQ(bedrock->tex->height(), c.textureHeight) << c.file;
    EXPECT_EQ(bedrock->renderer->sprite(), bedrock->sprite) << c.file;
    EXPECT_FLOAT_EQ(bedrock->gameObject().transform().position().y, -14.5f) << c.file;
  }
}

TEST_F(LevelStartTest, EachRateSwitchOfTheLevelReachesTheDriver) {
  struct Case {
    bool input, melt, surface;
  } cases[] = {
      {false, true, true},
      {true, false, true},
      {true, true, false},
      {false, false, false},
  };
  for (const Case& c : cases) {
    Level level = ReadLevel("9-summer-melt.json");
    level.enableInputVolume = c.input;
    level.enableMeltRate = c.melt;
    level.enableSurfaceMeltRate = c.surface;
    GlaciumSystem& system = Start(level);
    EXPECT_EQ(system.enableInputVolume, c.input);
    EXPECT_EQ(system.enableMeltRate, c.melt);
    EXPECT_EQ(system.enableSurfaceMeltRate, c.surface);
  }
}

}  // namespace
}  // namespace glacium
