/*
 * Turns the running level into spoken-style text for one process-wide listener. Each frame of
 * play, the update gathers a fresh set of facts, lets the describer observe them, then passes on a
 * summary if the countdown has run out and an alert if one is due. The optional countdown doubles
 * as the mark of a level in progress: empty means the next frame of play starts a new one.
 */
#include "scenes/scene_narrator.h"

#include <algorithm>

#include "creatures/creature_director.h"
#include "creatures/penguin_manager.h"
#include "engine/core/time.h"
#include "play/game_manager.h"
#include "simulation/glacium_system.h"

namespace glacium {

namespace {

// Built on first use, so a listener can be set at any point of start-up.
SceneNarrator::Listener& TheListener() {
  static SceneNarrator::Listener listener;
  return listener;
}

/// Where `value` stands between the bounds, 0 to 1.
float Share(float value, float low, float high) {
  // An empty or reversed range would divide by zero or flip the scale, so it counts as 0.
  // Otherwise 3 between 1 and 5 gives 0.5, and 7 is held at 1.
  if (high <= low) return 0.0f;
  return std::clamp((value - low) / (high - low), 0.0f, 1.0f);
}

bool InPlay(const GameManager& manager) {
  GameManager::GameState state = manager.CurrentState();
  return state == GameManager::GameState::INGAME || state == GameManager::GameState::SIMULATION;
}

}  // namespace

void SceneNarrator::SetListener(Listener listener) {
  TheListener() = std::move(listener);
}

bool SceneNarrator::Listening() {
  return bool(TheListener());
}

std::optional<SceneFacts> SceneNarrator::Gather() const {
  GameManager* manager = GameManager::Instance();
  if (!manager || !manager->glaciumSystem || !InPlay(*manager)) return std::nullopt;
  const GlaciumSystem& system = *manager->glaciumSystem;
  SceneFacts facts;
  facts.time = engine::Time::time();
  // Borrowed from the driver, not copied: the facts must not outlive it.
  facts.iceBlocks = &system.iceBlocks;
  facts.greenland = system.greenlandMode;
  const CreatureDirector* creatures = CreatureDirector::Instance();
  if (!manager->isClassroomMode && creatures && creatures->PenguinManager())
    facts.riders = creatures->PenguinManager()->PenguinCount();
  facts.caught = CreatureDirector::KillCount() - caughtAtStart_;
  facts.stars = manager->ScoreSystem().ThresholdsMet();
  // A classroom level's countdown never runs.
  if (!manager->isClassroomMode && manager->GameTimer())
    facts.timeLeft = manager->GameTimer()->CurrentTime();
  facts.snowfall =
      Share(system.currentInputVolumeRate, system.minInputVolumeRate, system.maxInputVolumeRate);
  facts.oceanWarmth = Share(system.currentMeltRate, system.minMeltRate, system.maxMeltRate);
  facts.surfaceMelt =
      Share(system.currentSurfaceMeltRate, system.minSurfaceMeltRate, system.maxSurfaceMeltRate);
  return facts;
}

std::string SceneNarrator::Summary() const {
  std::optional<SceneFacts> facts = Gather();
  return facts ? describer_.Summary(*facts) : std::string();
}

void SceneNarrator::Update() {
  if (!Listening()) return;
  GameManager* manager = GameManager::Instance();
  // The pause holds the narration where it stands; a level's end closes it.
  if (manager && manager->CurrentState() == GameManager::GameState::PAUSED) return;
  // Clearing the countdown makes the next frame of play count as a level start.
  if (!manager || !InPlay(*manager)) {
    untilSummary_.reset();
    return;
  }
  // The baseline must be taken before the facts are gathered, as they subtract it; a zero
  // countdown makes the first summary due in this same frame.
  if (!untilSummary_) {
    describer_.Reset();
    caughtAtStart_ = CreatureDirector::KillCount();
    untilSummary_ = 0.0f;
  }
  std::optional<SceneFacts> facts = Gather();
  if (!facts) return;
  describer_.Observe(*facts);
  *untilSummary_ -= engine::Time::deltaTime();
  // Adding the interval keeps the overshoot: from 0, a 0.02 s frame leaves -0.02, then 9.98.
  if (*untilSummary_ <= 0.0f) {
    Say(SUMMARY, describer_.Summary(*facts));
    *untilSummary_ += SUMMARY_EVERY;
  }
  if (std::optional<std::string> alert = describer_.NextAlert(facts->time)) Say(ALERT, *alert);
}

void SceneNarrator::Say(std::string_view kind, const std::string& text) const {
  if (const Listener& listener = TheListener()) listener(engine::Time::time(), kind, text);
}

}  // namespace glacium
