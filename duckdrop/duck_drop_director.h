#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "duckdrop/duck.h"
#include "duckdrop/goal.h"
#include "duckdrop/ice_dip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/platform/bezier_spline.h"
#include "engine/ui/text.h"
#include "play/level.h"
#include "play/score_system.h"

namespace glacium {

/// Runs the Zaza Vira mini-game from its start screen to its result: waits in `INITIALISE`;
/// in `IN_GAME` hands the player's temperature to every pond each frame, releases the ducks one
/// by one, shows one goal at a time and adds its points to the score; in `EVALUATION` stops the
/// ducks, stores the result against the level's best and shows it. Its pause flag is shared by
/// the whole mini-game and outlives the scene.
class DuckDropDirector : public engine::Component {
 public:
  enum class GameState : std::int32_t { INITIALISE = 0, IN_GAME = 1, EVALUATION = 2 };
  using Notification = std::function<void()>;

  GameState currentState = GameState::INITIALISE;
  /// Ducks made for each game.
  std::int32_t maxDuckCount = 6;
  /// Milliseconds of real time waited after each release (authored 100 to 10000).
  std::int32_t moveDelay = 1500;
  std::int32_t score = 0;
  /// Seconds of unpaused play in a game.
  float timeLimit = 60.0f;
  /// The player's temperature, 0 to 1.
  float currentTemperature = 0.0f;
  std::shared_ptr<const engine::BezierSpline> duckPathSpline;
  /// Optional debug read-out.
  engine::Ref<engine::Text> DEBUG_text;
  /// Carries a `Duck`.
  engine::Template duckTemplate;
  /// Every pond of the scene, in the order they get the temperature.
  std::vector<engine::Ref<IceDip>> allIceDips;
  engine::Ref<engine::Text> timeUI;
  engine::Ref<engine::Text> scoreUI;
  engine::Ref<engine::Text> highScoreUI;
  engine::Ref<engine::Text> evaluationScoreUI;
  engine::Ref<engine::Text> evaluationStarsAndMoneyUI;
  /// The level's best on the result card; optional.
  engine::Ref<engine::Text> evaluationHighScoreUI;
  /// Empty unless the result could not be saved; then it says so and where.
  engine::Ref<engine::Text> evaluationNotSavedUI;
  /// Listeners run on entering each state, in the order added.
  std::vector<Notification> onInitialise;
  std::vector<Notification> onGameStart;
  std::vector<Notification> onGameEvaluation;
  /// Seconds of play in the current game.
  float timer = 0.0f;
  /// The ducks of the current game, in making order.
  std::vector<engine::Ref<Duck>> allDucks;
  /// The goal most recently shown; may be absent.
  engine::Ref<Goal> currentGoal;
  engine::RoutineHandle duckSpawnerTask;
  /// While true the spawner keeps working.
  bool allowDuckSpawning = false;
  /// The level played: taken from the carrier, or authored for a scene opened without one.
  Level levelDetails;

  /// The mini-game's pause flag, shared by every director, duck and moulin.
  static bool IsPaused() { return isPaused; }
  GameState CurrentState() const { return currentState; }
  /// Stars of the current score against the level's thresholds.
  const glacium::ScoreSystem& ScoreSystem() const { return scoreSystem; }

  /// Starts a game, first or again from the result; does nothing while one runs.
  void StartGame();
  /// Sets the shared pause flag.
  void Pause(bool pause);
  /// Stores the temperature; the ponds get it in the next unpaused step.
  void SetTemperature(float newValue);
  /// Leaving actions, entering actions, a log line, then the new state (a change to the same
  /// state is not suppressed).
  void ChangeState(GameState newState);
  /// The enumerator's name.
  static const char* StateName(GameState state);
  /// Seconds as the labels show them: rounded, at least two digits, never below 0.
  static std::string FormatSeconds(float seconds);

  /// Enters `INITIALISE` the first time it is enabled.
  void OnEnable() override;
  /// The game's clock, temperature, goals and labels; nothing while paused.
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void ResetGame();
  void UpdateIceDips();
  void GoalTimer();
  void DisposeDucks();
  void CheckForHighScore();
  /// The level's stored best on the high-score labels.
  void ShowHighScore();
  /// The result lines in words: the score, then the stars and the coins earned.
  void ShowResult(std::int32_t stars);
  void StopSpawner();
  /// Makes the game's ducks, then releases them one per `moveDelay` and sends finished ones out
  /// again while spawning is allowed. Stops at once when `game` is no longer the current game.
  engine::Routine DuckSpawner(int game);
  /// Makes one duck at the path start; null, after an error line, when the template has none.
  Duck* MakeDuck();
  static void Notify(const std::vector<Notification>& listeners);
  void ShowDebug();

  static inline bool isPaused = false;

  glacium::ScoreSystem scoreSystem{{}};
  int gameToken = 0;
  bool everEnabled = false;
};

}  // namespace glacium
