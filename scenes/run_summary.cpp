/*
 * Collects the state of the loaded scenes into one ordered JSON object. The driver and the
 * mini-game's director are looked up first through the game manager or by walking the scene
 * objects, then each key is filled from whichever source exists. A missing source gives null
 * instead of dropping the key, except for the goal, which is left out altogether.
 */
#include "scenes/run_summary.h"

#include <fmt/format.h>

#include <string>

#include "creatures/creature_director.h"
#include "duckdrop/duck_drop_director.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "play/game_manager.h"
#include "simulation/glacium_system.h"

namespace glacium {

namespace {

const char* StateName(GameManager::GameState state) {
  switch (state) {
    case GameManager::GameState::MENU:
      return "MENU";
    case GameManager::GameState::INGAME:
      return "INGAME";
    case GameManager::GameState::SIMULATION:
      return "SIMULATION";
    case GameManager::GameState::PAUSED:
      return "PAUSED";
    case GameManager::GameState::GAMEOVER:
      return "GAMEOVER";
  }
  return "UNKNOWN";
}

// A float widened as it stands prints as 0.009999999776482582; its shortest form reads 0.01.
double Shortest(float value) {
  // The default float format gives the fewest digits that read back as the same float, and parsing
  // those as a double keeps them: 0.01f becomes "0.01", then 0.01.
  return std::stod(fmt::format("{}", value));
}

/// The manager's driver, or else the first one in the loaded scenes.
const GlaciumSystem* FindDriver(const GameManager* manager) {
  if (manager && manager->glaciumSystem) return manager->glaciumSystem.Get();
  for (engine::Scene* scene : engine::Engine::Current()->loadedScenes())
    for (const auto& object : scene->objects())
      if (auto* driver = object->GetComponent<GlaciumSystem>()) return driver;
  return nullptr;
}

/// The Zaza Vira director of the loaded scenes, or null.
const DuckDropDirector* FindDirector() {
  for (engine::Scene* scene : engine::Engine::Current()->loadedScenes())
    for (const auto& object : scene->objects())
      if (auto* director = object->GetComponent<DuckDropDirector>()) return director;
  return nullptr;
}

}  // namespace

nlohmann::ordered_json RunSummary::Gather(long long frames) {
  GameManager* manager = GameManager::Instance();
  const GlaciumSystem* driver = FindDriver(manager);
  nlohmann::ordered_json summary;
  summary["scene"] = engine::SceneManager::GetActiveScene().name();
  summary["frames"] = frames;
  // Wrapping the value as JSON gives both arms of the conditional one type, so the other arm can
  // be a JSON null.
  summary["gameState"] =
      manager ? nlohmann::ordered_json(StateName(manager->CurrentState())) : nullptr;
  summary["score"] =
      manager ? nlohmann::ordered_json(manager->ScoreSystem().CurrentScore()) : nullptr;
  summary["stars"] =
      manager ? nlohmann::ordered_json(manager->ScoreSystem().ThresholdsMet()) : nullptr;
  // The mini-game keeps its own state and score.
  if (const DuckDropDirector* director = FindDirector()) {
    // Assigning to a key that is already there replaces its value but keeps its place, so these
    // three must come after the manager's values and the key order stays the same.
    summary["gameState"] = DuckDropDirector::StateName(director->CurrentState());
    summary["score"] = director->score;
    summary["stars"] = director->ScoreSystem().ThresholdsMet();
  }
  summary["blocks"] = driver ? nlohmann::ordered_json(driver->iceBlocks.size()) : nullptr;
  const CreatureDirector* creatures = CreatureDirector::Instance();
  const PenguinManager* penguins = creatures ? creatures->PenguinManager() : nullptr;
  summary["penguins"] = penguins ? nlohmann::ordered_json(penguins->PenguinCount()) : nullptr;
  if (driver) {
    // A list of string-first pairs becomes a nested object, again in the order written.
    summary["rates"] = {{"snowfall", Shortest(driver->currentInputVolumeRate)},
                        {"oceanMelt", Shortest(driver->currentMeltRate)},
                        {"surfaceMelt", Shortest(driver->currentSurfaceMeltRate)}};
  } else {
    // With no driver the key stays, holding null in place of the three rates.
    summary["rates"] = nullptr;
  }
  // Only a scene with a model shows a goal; the map keeps the last manager and its judge.
  if (const GoalJudge* goal = driver && manager ? manager->Goal() : nullptr)
    summary["goal"] = {{"kind", LevelGoal::NameOf(goal->Goal().kind)}, {"met", goal->Met()}};
  return summary;
}

}  // namespace glacium
