/*
 * Keeps a shared list of goals and a small state machine in each one. `StartRandomGoal` shows a
 * goal, the first duck to touch it starts the countdown, and `Update` hides it when the time is
 * up. Hits gather in `hitDuckCounter`, which hiding leaves alone, until `TakeStoredScore` turns
 * them into points and clears them.
 */
#include "duckdrop/goal.h"

#include <algorithm>

#include "duckdrop/duck.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"

namespace glacium {

std::vector<Goal*>& Goal::Registry() {
  // Created on first use, so the list exists however early a goal registers.
  static std::vector<Goal*> goals;
  return goals;
}

const std::vector<Goal*>& Goal::AllGoals() {
  return Registry();
}

void Goal::OnEnable() {
  // Showing the goal enables it again; without this check it would register twice and hide itself
  // at once.
  if (registered) return;
  registered = true;
  Registry().push_back(this);
  gameObject().SetActive(false);
}

void Goal::OnDestroy() {
  std::erase(Registry(), this);
}

void Goal::SetTrigger(const char* name) {
  if (animationController) animationController->SetTrigger(name);
}

void Goal::ChangeState(GoalState newState) {
  // Each further duck asks for COUNTDOWN again; returning here keeps "Ended" and "Countdown" from
  // firing for it.
  if (newState == currentState) return;
  if (currentState == GoalState::COUNTDOWN) SetTrigger("Ended");
  switch (newState) {
    case GoalState::COUNTDOWN:
      SetTrigger("Countdown");
      break;
    case GoalState::ACTIVE:
      gameObject().SetActive(true);
      isActive = true;
      SetTrigger("Active");
      if (spriteRenderer) spriteRenderer->SetColor(SHOWN_TINT);
      break;
    case GoalState::INACTIVE:
      // The countdown does not reset the timer when it starts, so it relies on this zero.
      timer = 0.0f;
      gameObject().SetActive(false);
      isActive = false;
      SetTrigger("Inactive");
      if (spriteRenderer) spriteRenderer->SetColor(HIDDEN_TINT);
      break;
  }
  currentState = newState;
}

std::int32_t Goal::TakeStoredScore() {
  // Three ducks at 5 points give 15; a second call straight after gives 0.
  std::int32_t stored = pointValue * hitDuckCounter;
  hitDuckCounter = 0;
  return stored;
}

Goal* Goal::StartRandomGoal(const Goal* ignoreGoal) {
  std::vector<Goal*> candidates;
  for (Goal* goal : Registry())
    if (!ignoreGoal || goal != ignoreGoal) candidates.push_back(goal);
  if (candidates.empty()) {
    // The scene needs two goals so that the next one can differ from the last.
    engine::Log::Error("GOAL: no goal to show; the scene needs at least two goals");
    return nullptr;
  }
  Goal* chosen = candidates[std::size_t(engine::Random::Range(0, int(candidates.size())))];
  chosen->ChangeState(GoalState::ACTIVE);
  return chosen;
}

void Goal::EndGoals() {
  // A copy: what hiding sets off may change the registry.
  std::vector<Goal*> goals = Registry();
  for (Goal* goal : goals) goal->ChangeState(GoalState::INACTIVE);
}

void Goal::Update() {
  if (currentState != GoalState::COUNTDOWN) return;
  timer += engine::Time::deltaTime();
  if (timer > activeTime) ChangeState(GoalState::INACTIVE);
}

void Goal::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().GetComponent<Duck>()) return;
  // The duck that starts the countdown is counted too.
  ++hitDuckCounter;
  ChangeState(GoalState::COUNTDOWN);
}

}  // namespace glacium
