#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "play/game_timer.h"
#include "play/glacium_resources.h"
#include "play/ice_recap.h"
#include "play/level.h"
#include "play/level_creatures.h"
#include "play/score_system.h"
#include "presentation/camera_controller.h"
#include "presentation/curve_to_sprite.h"
#include "presentation/goal_mark.h"
#include "simulation/glacium_system.h"
#include "simulation/goal_judge.h"

namespace glacium {

class ShopManager;

/// Runs one level at a time: starts it from its `Level`, owns its timer and score, drives it
/// through the game states and turns the score into stored points and stars at game over. Also
/// carries the settings the menus change. One manager is live at a time (`Instance`); it
/// survives scene changes until the next `LoadScene`.
class GameManager : public engine::Component {
 public:
  enum class GameState : std::int32_t {
    MENU = 0,
    INGAME = 1,
    SIMULATION = 2,
    PAUSED = 3,
    GAMEOVER = 4,
  };

  /// Seconds every level timer starts with.
  static constexpr float GAME_LENGTH = 62.0f;

  /// The scene's simulation driver; absent in scenes without a model.
  engine::Ref<GlaciumSystem> glaciumSystem;
  /// Set from the Greenland flag of each level started (and by the shop).
  bool isOnGreenlandSystem = false;
  std::int32_t currLevelID = -1;
  /// Shown only in classroom levels of the matching region.
  engine::Ref<engine::GameObject> tutorialInstanceAntarctica;
  engine::Ref<engine::GameObject> tutorialInstanceGreenland;
  bool isClassroomMode = false;
  bool isQuizLevel = false;
  /// Draws the level's bedrock.
  engine::Ref<CurveToSprite> bedrockCurve;
  /// Flags the places the level's goal names; optional.
  engine::Ref<glacium::GoalMark> goalMark;

  /// The live manager, or null.
  static GameManager* Instance();
  /// Whether the science names and instruments show: on a classroom level or in teacher mode.
  static bool ScienceOffered();
  /// Whether the science names show on the ice: as the open lesson sets it for the level, else
  /// as `ScienceOffered`.
  static bool LabelsOffered();
  /// Whether the instruments' panel is on offer, the same way.
  static bool InstrumentsOffered();
  /// The mixer parameter that sets the music level.
  static const std::string& MusicVolumeParameter();

  GameState CurrentState() const { return currentState; }
  /// Runs the entry actions of `state` and stores it; setting the current state does nothing.
  void SetCurrentState(GameState state);

  glacium::GlaciumResources& Resources() { return resources; }
  glacium::ScoreSystem& ScoreSystem() { return scoreSystem; }
  /// The running level's countdown; null until the first entry into `INGAME`.
  const glacium::GameTimer* GameTimer() const { return gameTimer ? &*gameTimer : nullptr; }
  /// The running level's goal as followed so far; null when the level has none. Kept after game
  /// over until the next level starts, so the result can be read.
  const glacium::GoalJudge* Goal() const { return goalJudge ? &*goalJudge : nullptr; }
  /// The library's template under `name`; logs the failure when it is missing.
  std::optional<engine::Template> FindTemplate(const std::string& name);

  /// Registration slot of the scene's creatures, which follow this manager's level; null in
  /// scenes without them.
  LevelCreatures* Creatures() const { return creatures.Get(); }
  void SetCreatures(engine::Ref<LevelCreatures> registered) { creatures = registered; }

  /// Stores the volume (saved) and makes it the global listener volume.
  void SetVolume(float value);
  /// Stores the music switch (saved) and sets the music level to -10 dB on, -80 dB off.
  void SetPlayMusic(bool value);
  /// The stored teacher mode, read and written through; nothing is cached.
  bool TeacherMode() const;
  void SetTeacherMode(bool value);
  /// Hands the stored reduce-motion switch to the engine (still animation loops) and to the
  /// scene's camera, parallax and shakes, which read it there; the manager does it every frame.
  static void FollowReduceMotion();

  /// Registration slot of the quiz scene's manager, which a quiz level start hands its level id
  /// to; a quiz level started without one is logged.
  void SetQuizStarter(std::function<void(int levelID)> starter) {
    quizStarter = std::move(starter);
  }

  /// Registration slots of the two shops; null until a shop of that kind has been created.
  ShopManager* PenguinShopManager() const { return penguinShopManager.Get(); }
  void SetPenguinShopManager(engine::Ref<ShopManager> shop) { penguinShopManager = shop; }
  ShopManager* SealShopManager() const { return sealShopManager.Get(); }
  void SetSealShopManager(engine::Ref<ShopManager> shop) { sealShopManager = shop; }

  /// Leaves this scene for the one that plays `level`, handing the level over through a carrier
  /// object. When that scene is not in the build order nothing changes and an error is logged.
  void LoadScene(const Level& level);
  /// Starts `level` in the freshly loaded scene; the carrier calls it before anything starts.
  void SetLevelDetails(const Level& level);
  /// Starts the level last started once more, as the result card's Play again does; nothing
  /// before any level has started.
  void PlayAgain();
  /// The level this manager last started (the one played now or last), or none.
  const std::optional<Level>& LastLevel() const { return lastLevel_; }

  void Awake() override;
  void Update() override;
  /// Follows the goal on every model step, so what counts does not depend on the frame rate.
  void FixedUpdate() override;

 private:
  /// The scene that plays `level`.
  static std::string SceneFor(const Level& level);
  void EnterMenu();
  void ShowTutorialInstance();
  /// Hands the level's tutorial steps to the scene's sequencer.
  void StartTutorial(const Level& level);
  void PlaceBackground(const Level& level);
  /// A fresh judge for the level's goal, and its flags in the scene.
  void StartGoal(const Level& level);
  void EnterInGame(GameState previous);
  void EnterPaused();
  void EnterGameOver();
  /// Hands the ending level's result to the results recorder of a lesson that records.
  void RecordResult() const;

  static engine::Ref<GameManager> instance;

  GameState currentState = GameState::MENU;
  std::optional<Level> lastLevel_;
  // Game time at the level's start, for the time played that a lesson's records carry.
  float levelStartTime_ = 0.0f;
  // The sheet as the level's play began, taken in the first frame of play, once the driver has
  // loaded its snapshot; the result card tells the change from it.
  std::optional<IceRecap::Figures> startFigures_;
  std::optional<glacium::GameTimer> gameTimer;
  std::optional<glacium::GoalJudge> goalJudge;
  glacium::GlaciumResources resources;
  engine::Ref<LevelCreatures> creatures;
  // The main camera's controller, panned each frame while the level is in play; looked up again
  // once the scene that had it is gone.
  engine::Ref<glacium::CameraController> cameraController;
  std::function<void(int levelID)> quizStarter;
  glacium::ScoreSystem scoreSystem{{10, 20, 30}};
  engine::Ref<ShopManager> penguinShopManager;
  engine::Ref<ShopManager> sealShopManager;
};

}  // namespace glacium
