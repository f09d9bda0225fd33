/*
 * Drives the mini-game as a state machine whose transitions all pass through ChangeState. OnEnable
 * enters the start screen and StartGame begins play; Update then feeds the ponds, lets GoalTimer
 * turn ended goals into score, and advances the clock until the time limit leads to the
 * evaluation. The DuckSpawner routine runs beside Update across many frames and works on the same
 * duck list, so each game has a token that tells an older routine to quit.
 */
#include "duckdrop/duck_drop_director.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "locale/locale.h"
#include "play/load_level_script.h"
#include "progress/prefs_manager.h"

namespace glacium {

const char* DuckDropDirector::StateName(GameState state) {
  switch (state) {
    case GameState::INITIALISE:
      return "INITIALISE";
    case GameState::IN_GAME:
      return "IN_GAME";
    case GameState::EVALUATION:
      return "EVALUATION";
  }
  return "";
}

std::string DuckDropDirector::FormatSeconds(float seconds) {
  // The last frame of a game may overrun the limit by a little; the clock stops at 00.
  return fmt::format("{:02}", std::max(0L, std::lround(seconds)));
}

void DuckDropDirector::StartGame() {
  engine::Log::Info("ZAZA VIRA DIRECTOR: Start Game");
  if (currentState != GameState::IN_GAME) ChangeState(GameState::IN_GAME);
}

void DuckDropDirector::Pause(bool pause) {
  isPaused = pause;
}

void DuckDropDirector::SetTemperature(float newValue) {
  currentTemperature = newValue;
}

void DuckDropDirector::Notify(const std::vector<Notification>& listeners) {
  // A copy: a listener may add another.
  std::vector<Notification> run = listeners;
  // Calling an empty std::function would throw, so unset listeners are skipped.
  for (const Notification& listener : run)
    if (listener) listener();
}

void DuckDropDirector::ChangeState(GameState newState) {
  // Must come before the entering actions: ResetGame destroys the ducks through allDucks, which
  // Init empties, and zeroes the score that Init writes to the label.
  if (currentState == GameState::EVALUATION) ResetGame();
  if (currentState == GameState::IN_GAME) Goal::EndGoals();
  switch (newState) {
    case GameState::EVALUATION:
      allowDuckSpawning = false;
      DisposeDucks();
      CheckForHighScore();
      Notify(onGameEvaluation);
      break;
    case GameState::IN_GAME:
      Init();
      Pause(false);
      // Raises the token before the new routine receives it, so the new spawner matches gameToken
      // while one left from an earlier game no longer does.
      StopSpawner();
      duckSpawnerTask = StartRoutine("DuckSpawner", DuckSpawner(gameToken));
      Notify(onGameStart);
      break;
    case GameState::INITIALISE:
      Init();
      Notify(onInitialise);
      break;
  }
  engine::Log::Info("ZAZA VIRA DIRECTOR: Change State from {0} to {1}", StateName(currentState),
                    StateName(newState));
  // Assigned last, so listeners run above still see the state being left.
  currentState = newState;
}

// Prepares the labels, clock and thresholds for a game. The level is taken first because the best
// score and the thresholds below depend on it. The score is not cleared here; ResetGame does that
// when the evaluation is left.
void DuckDropDirector::Init() {
  if (LoadLevelScript* carrier = LoadLevelScript::Find()) levelDetails = carrier->levelDetails;
  timer = 0.0f;
  currentTemperature = 0.0f;
  currentGoal = nullptr;
  if (scoreUI) scoreUI->SetText(Locale::Format("duckdrop.score", score));
  ShowHighScore();
  ShowResult(0);
  allDucks.clear();
  scoreSystem = glacium::ScoreSystem(
      {levelDetails.bronzeScore, levelDetails.silverScore, levelDetails.goldScore});
  engine::Log::Info("Current Zaza Vira Score (ID:{0}) = {1}", levelDetails.id,
                    PrefsManager::GetStarsForLevel(levelDetails.id));
}

void DuckDropDirector::ResetGame() {
  timer = 0.0f;
  currentTemperature = 0.0f;
  score = 0;
  std::vector<Goal*> goals = Goal::AllGoals();
  for (Goal* goal : goals) goal->ChangeState(GoalState::INACTIVE);
  for (const auto& pond : allIceDips)
    if (pond) pond->ResetIceDip();
  for (const auto& duck : allDucks)
    if (duck) engine::Destroy(&duck->gameObject());
}

void DuckDropDirector::UpdateIceDips() {
  for (const auto& pond : allIceDips)
    if (pond) pond->SetCurrentTemperature(currentTemperature);
}

// Runs once per unpaused frame. The first call of a game finds no current goal and starts one;
// later calls return while any goal is active. Once none is, the shown goal's stored points are
// added to the score and the next goal is started.
void DuckDropDirector::GoalTimer() {
  if (!currentGoal) currentGoal = Goal::StartRandomGoal(nullptr);
  for (const Goal* goal : Goal::AllGoals())
    if (goal->IsActive()) return;
  // The shown goal's countdown has ended: its ducks score and another goal takes over.
  Goal* ended = currentGoal.Get();
  if (!ended) return;
  score += ended->TakeStoredScore();
  currentGoal = Goal::StartRandomGoal(ended);
  scoreSystem.SetNewScore(score);
}

void DuckDropDirector::DisposeDucks() {
  for (const auto& duck : allDucks)
    if (duck) duck->ChangeState(DuckState::DISPOSING);
}

// Collects what the last goal still holds before judging, so stars and best score are based on the
// final sum. Only a strictly higher score replaces the best: with 300 stored, 301 is written
// together with its stars, while 300 goes to AddPoints instead.
void DuckDropDirector::CheckForHighScore() {
  if (currentGoal) score += currentGoal->TakeStoredScore();
  scoreSystem.SetNewScore(score);
  int stars = scoreSystem.ThresholdsMet();
  std::int32_t id = levelDetails.id;
  if (score > PrefsManager::GetPointsForLevel(id)) {
    PrefsManager::SetPointsForLevel(id, score);
    PrefsManager::SetStarsForLevel(id, stars);
    PrefsManager::Save();
  } else {
    PrefsManager::AddPoints(score);
  }
  // The labels were filled when the game began; a new best must show on them now.
  ShowHighScore();
  ShowResult(stars);
  if (evaluationNotSavedUI)
    evaluationNotSavedUI->SetText(
        PrefsManager::SaveFailed()
            ? Locale::Format("result.notSaved", PrefsManager::Store().file().string())
            : "");
}

void DuckDropDirector::ShowHighScore() {
  const std::string best =
      Locale::Format("duckdrop.highScore", PrefsManager::GetPointsForLevel(levelDetails.id));
  if (highScoreUI) highScoreUI->SetText(best);
  if (evaluationHighScoreUI) evaluationHighScoreUI->SetText(best);
}

void DuckDropDirector::ShowResult(std::int32_t stars) {
  if (evaluationScoreUI) evaluationScoreUI->SetText(Locale::Format("duckdrop.resultScore", score));
  if (evaluationStarsAndMoneyUI)
    evaluationStarsAndMoneyUI->SetText(Locale::Format("duckdrop.resultStars", stars) + "\n" +
                                       Locale::Format("duckdrop.resultCoins", score));
}

void DuckDropDirector::StopSpawner() {
  // The token makes sure a spawner that is still waiting never touches a duck again.
  ++gameToken;
  StopRoutine(duckSpawnerTask);
}

Duck* DuckDropDirector::MakeDuck() {
  engine::Vector3 start = duckPathSpline ? duckPathSpline->GetPoint(0.0f) : engine::Vector3{};
  engine::GameObject* object = engine::Instantiate(duckTemplate, start);
  Duck* duck = object ? object->GetComponent<Duck>() : nullptr;
  if (duck) return duck;
  engine::Log::Error("ZAZA VIRA DIRECTOR: the duck template '{0}' makes no Duck",
                     duckTemplate.name());
  if (object) engine::Destroy(object);
  return nullptr;
}

engine::Routine DuckDropDirector::DuckSpawner(int game) {
  allowDuckSpawning = true;
  std::deque<engine::Ref<Duck>> queue;
  while (int(allDucks.size()) < maxDuckCount) {
    Duck* duck = MakeDuck();
    // Without this exit a template that makes no duck would keep the loop running forever, as the
    // count would never reach maxDuckCount.
    if (!duck) break;
    duck->Init(duckPathSpline);
    allDucks.push_back(duck);
    queue.push_back(duck);
  }
  while (allowDuckSpawning) {
    while (!queue.empty() && !IsPaused()) {
      engine::Ref<Duck> next = queue.front();
      queue.pop_front();
      if (Duck* duck = next.Get()) {
        duck->ChangeState(DuckState::WALKING);
        duck->transform().SetRotation(0.0f);
      }
      // Real time passes during a pause too, but the loop condition holds back the next release
      // until play resumes. At 1500 ms the wait is 1.5 seconds, so six ducks leave over about 7.5
      // seconds.
      co_await engine::WaitRealSeconds{float(moveDelay) / 1000.0f};
      // The game may have changed during the wait, so the token is compared before any duck is
      // touched again.
      if (game != gameToken) co_return;
    }
    // A finished duck goes out again from the start of the path.
    for (const auto& duck : allDucks)
      if (duck && duck->CurrentState() == DuckState::DISPOSING) queue.push_back(duck);
    co_await engine::NextFrame{};
    if (game != gameToken) co_return;
  }
}

void DuckDropDirector::OnEnable() {
  // Enabling the object again must not throw a running game back to the start screen.
  if (everEnabled) return;
  everEnabled = true;
  ChangeState(GameState::INITIALISE);
}

void DuckDropDirector::Update() {
  if (currentState == GameState::IN_GAME) {
    if (IsPaused()) return;
    UpdateIceDips();
    GoalTimer();
    timer += engine::Time::deltaTime();
    if (scoreUI) scoreUI->SetText(Locale::Format("duckdrop.score", score));
    if (timeUI) timeUI->SetText(Locale::Format("duckdrop.time", FormatSeconds(timeLimit - timer)));
    // Checked after the goals and labels, so the last frame still counts its points and shows its
    // time before the evaluation begins.
    if (timer >= timeLimit) ChangeState(GameState::EVALUATION);
  }
  // Also reached on the start and result screens; a paused game returns earlier and keeps its last
  // read-out.
  ShowDebug();
}

void DuckDropDirector::ShowDebug() {
  if (!DEBUG_text) return;
  DEBUG_text->SetText(fmt::format("STATE: {0} | TEMP: {1} | TIME: {2}s", StateName(currentState),
                                  currentTemperature, FormatSeconds(timer)));
}

void DuckDropDirector::OnDestroy() {
  StopSpawner();
}

}  // namespace glacium
