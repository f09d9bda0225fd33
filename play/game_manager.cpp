/*
 * Takes a level from its setup to its stored result, and tells the simulation, the creatures and
 * the result card when to act. `SetLevelDetails` prepares the level and moves the state through
 * the menu into play, `Update` ends play when the timer runs out, and `EnterGameOver` stores,
 * records and shows the result. Each state change goes through `SetCurrentState`, which runs the
 * entry step of the new state. `LoadScene` leaves the level on a carrier object for the next scene
 * and removes this manager.
 */
#include "play/game_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "locale/locale.h"
#include "play/active_lesson.h"
#include "play/game_feedback_ui.h"
#include "play/level_start.h"
#include "play/load_level_script.h"
#include "play/scene_change.h"
#include "progress/prefs_manager.h"
#include "records/results_recorder.h"
#include "tutorial/tutorial.h"

namespace glacium {

namespace {

// In amplitude, -10 dB is about 0.32 of full level.
constexpr float MUSIC_ON_DB = -10.0f;
constexpr float MUSIC_OFF_DB = engine::AudioMixer::SILENT_DB;
constexpr int BEDROCK_SCALE = 20;
constexpr int BEDROCK_MIN = -15;
// A manager object with this many components holds more than the manager, so a rejected
// newcomer takes only itself away.
constexpr std::size_t KEEP_OBJECT_COMPONENTS = 3;

}  // namespace

engine::Ref<GameManager> GameManager::instance;

GameManager* GameManager::Instance() {
  return instance.Get();
}

// Works without a live manager too; the stored teacher mode then decides alone.
bool GameManager::ScienceOffered() {
  GameManager* manager = Instance();
  return (manager && manager->isClassroomMode) || PrefsManager::TeacherMode();
}

namespace {

/// The lesson's choice for the level being played, where it makes one.
std::optional<bool> LessonChoice(std::optional<bool> LessonLevel::*choice) {
  // `choice` points to the member to read, so one function serves labels and instruments. It gives
  // nothing when no level was played, the level is not in an open lesson, or the lesson leaves the
  // choice open.
  GameManager* manager = GameManager::Instance();
  if (!manager || !manager->LastLevel()) return std::nullopt;
  const LessonLevel* settings = ActiveLesson::SettingsOf(manager->LastLevel()->id);
  return settings ? settings->*choice : std::nullopt;
}

}  // namespace

// A choice made by the lesson wins, even a "no" while teacher mode is on. Only without one does
// the general rule apply.
bool GameManager::LabelsOffered() {
  return LessonChoice(&LessonLevel::labels).value_or(ScienceOffered());
}

bool GameManager::InstrumentsOffered() {
  return LessonChoice(&LessonLevel::instruments).value_or(ScienceOffered());
}

const std::string& GameManager::MusicVolumeParameter() {
  // Static, because the method returns a reference to it.
  static const std::string name = "MusicVolume";
  return name;
}

void GameManager::Awake() {
  // A newcomer on an object with two components takes the whole object away; with three or more,
  // only the manager component goes.
  if (instance && instance.Get() != this) {
    if (gameObject().components().size() < KEEP_OBJECT_COMPONENTS)
      engine::Destroy(&gameObject());
    else
      engine::Destroy(this);
  } else {
    instance = this;
    // Only the live manager survives scene loads: a rejected one that stays behind would take
    // the rest of its object along into every later scene.
    engine::SceneManager::DontDestroyOnLoad(gameObject());
  }
  // From here on a rejected newcomer runs the same steps as the live manager.
  engine::Application::SetTargetFrameRate(-1);
  FollowReduceMotion();
  // The value is not used; the call only tells whether the parameter is already exposed.
  float decibels = 0.0f;
  if (!engine::AudioMixer::GetFloat(MusicVolumeParameter(), &decibels))
    engine::AudioMixer::ExposeParameter(MusicVolumeParameter(), "Music");
}

void GameManager::SetVolume(float value) {
  PrefsManager::SetVolume(value);
  engine::AudioListener::SetVolume(value);
}

void GameManager::SetPlayMusic(bool value) {
  PrefsManager::SetPlayMusic(value);
  // Only the mixer level changes. Nothing here stops the music or starts it over.
  engine::AudioMixer::SetFloat(MusicVolumeParameter(), value ? MUSIC_ON_DB : MUSIC_OFF_DB);
}

bool GameManager::TeacherMode() const {
  return PrefsManager::TeacherMode();
}

void GameManager::SetTeacherMode(bool value) {
  PrefsManager::SetTeacherMode(value);
}

std::string GameManager::SceneFor(const Level& level) {
  // The quiz flag is tested first, so it wins if a level carries both flags.
  if (level.isQuiz) return "QuizGUI";
  if (level.isDuckDrop) return "DuckDrop";
  return "TestScene";
}

void GameManager::LoadScene(const Level& level) {
  // A refused scene must leave no carrier waiting: it would hand the level to whatever loads next.
  SceneChange::Leave(
      SceneFor(level), fmt::format("GAME MANAGER: Level {0} not started", level.id),
      [this, &level] {
        engine::GameObject* carrier =
            engine::SceneManager::GetActiveScene().CreateGameObject(LoadLevelScript::CARRIER_NAME);
        // `level` may be this manager's own `lastLevel_`, as in `PlayAgain`, so it is copied to
        // the carrier before the manager is destroyed.
        carrier->AddComponent<LoadLevelScript>()->levelDetails = level;
        engine::Destroy(&gameObject());
        // Cleared at once, so `Instance` gives null from here on and the next manager to wake
        // becomes the live one.
        instance = nullptr;
      });
}

std::optional<engine::Template> GameManager::FindTemplate(const std::string& name) {
  engine::Template found;
  if (resources.TryGetTemplate(name, found)) return found;
  engine::Log::Error("GAME MANAGER: Failed to Load {0} from GlaciumResources", name);
  return std::nullopt;
}

void GameManager::ShowTutorialInstance() {
  // Relies on `isOnGreenlandSystem`, which `SetLevelDetails` sets before it calls this.
  const auto& shown = isOnGreenlandSystem ? tutorialInstanceGreenland : tutorialInstanceAntarctica;
  if (shown) shown->SetActive(true);
}

void GameManager::StartTutorial(const Level& level) {
  if (level.tutorials.empty()) return;
  if (Tutorial* tutorial = Tutorial::Instance())
    tutorial->Init(level.tutorials);
  else
    engine::Log::Error("GAME MANAGER: Level {0} has tutorial steps but the scene has no tutorial",
                       level.id);
}

void GameManager::PlaceBackground(const Level& level) {
  // An empty name means the level has no background. A name that is not found is logged by
  // `FindTemplate`, and the level goes on without one.
  if (level.backgroundTemplate.empty()) return;
  if (std::optional<engine::Template> background = FindTemplate(level.backgroundTemplate))
    engine::Instantiate(*background, {0.0f, 0.0f, 0.0f});
}

void GameManager::PlayAgain() {
  if (lastLevel_) LoadScene(*lastLevel_);
}

void GameManager::StartGoal(const Level& level) {
  // A goal gets a fresh judge, so nothing met in an earlier play carries over.
  if (level.goal)
    goalJudge.emplace(*level.goal);
  else
    goalJudge.reset();
  if (goalMark) goalMark->Show(level.goal);
}

void GameManager::SetLevelDetails(const Level& authored) {
  // Every way into a level (the map, Next, Play again, the command line) passes here.
  const Level level = ActiveLesson::Applied(authored);
  // Kept with the lesson's settings applied, so `RecordResult` and `PlayAgain` work with the level
  // as it was played.
  lastLevel_ = level;
  levelStartTime_ = engine::Time::time();
  // Dropped here because the quiz and duck drop branches return before `StartGoal` would replace
  // it.
  goalJudge.reset();
  currLevelID = level.id;
  scoreSystem = glacium::ScoreSystem({level.bronzeScore, level.silverScore, level.goldScore});
  if (level.isQuiz) {
    if (quizStarter)
      quizStarter(currLevelID);
    else
      engine::Log::Error("GAME MANAGER: quiz level {0} not started: the scene has no quiz",
                         level.id);
    // The map opens on the region of the last level played, quizzes included.
    isOnGreenlandSystem = level.greenlandMode;
    // A quiz stays in the menu state: the timer, the goal and the simulation are not started for
    // it.
    SetCurrentState(GameState::MENU);
    isQuizLevel = true;
    return;
  }
  // Such a level gets only the details set so far; no simulation, goal or tutorial is started
  // here.
  if (level.isDuckDrop) return;
  isQuizLevel = false;
  StartGoal(level);
  if (creatures) creatures->Prepare(level);
  // The same driver start as the command-line simulator's, model variant included.
  if (glaciumSystem) LevelStart::StartGlaciumSystem(level, *glaciumSystem);
  isOnGreenlandSystem = level.greenlandMode;
  isClassroomMode = level.enableClassroomMode;
  // A classroom level shows the tutorial object of its region and spawns no creatures; other
  // levels do the reverse.
  if (isClassroomMode) {
    ShowTutorialInstance();
  } else {
    if (creatures) creatures->Spawn(level);
    for (const auto& shown : {tutorialInstanceAntarctica, tutorialInstanceGreenland})
      if (shown) shown->SetActive(false);
  }
  StartTutorial(level);
  // The step through the menu matters when a level is set up during play: asking for the state
  // already held does nothing, and the countdown starts afresh only on coming from the menu or a
  // game over.
  SetCurrentState(GameState::MENU);
  SetCurrentState(GameState::INGAME);
  if (bedrockCurve) bedrockCurve->Init(&level.bedrock, BEDROCK_SCALE, BEDROCK_MIN);
  PlaceBackground(level);
}

void GameManager::SetCurrentState(GameState state) {
  // Entry steps run once per change, so a repeated request cannot store a result twice or restart
  // the timer.
  if (state == currentState) return;
  switch (state) {
    case GameState::MENU:
      EnterMenu();
      break;
    case GameState::SIMULATION:
      break;
    case GameState::INGAME:
      EnterInGame(currentState);
      break;
    case GameState::PAUSED:
      EnterPaused();
      break;
    case GameState::GAMEOVER:
      EnterGameOver();
      break;
  }
  // Set only after the entry step, so during that step `currentState` still holds the state being
  // left. `EnterInGame` depends on this to tell a resume from a new game.
  currentState = state;
}

void GameManager::EnterMenu() {
  if (creatures) creatures->Forget();
}

void GameManager::EnterInGame(GameState previous) {
  // Coming back from the pause keeps the running countdown.
  if (previous == GameState::MENU || previous == GameState::GAMEOVER) {
    gameTimer.emplace(GAME_LENGTH);
    // Emptied so that `Update` measures the ice again on the first frame of the new game.
    startFigures_.reset();
  }
  // Runs for a new game and for a return from the pause alike.
  if (glaciumSystem) glaciumSystem->BeginGlaciumSystem();
}

void GameManager::EnterPaused() {
  // Ended but not reset, unlike at game over, so play can go on from the same ice.
  if (glaciumSystem) glaciumSystem->EndGlaciumSystem();
}

void GameManager::EnterGameOver() {
  // Read before this play's stars are stored; `ShowWhatOpened` needs the totals from both sides of
  // that step.
  const std::int32_t starsBefore = PrefsManager::Stars();
  PrefsManager::SetPointsForLevel(currLevelID, scoreSystem.CurrentScore());
  PrefsManager::SetStarsForLevel(currLevelID, scoreSystem.ThresholdsMet());
  // Written only on success, so missing the goal in a later play does not take back an earlier
  // one.
  if (goalJudge && goalJudge->Met()) PrefsManager::SetGoalMetInLevel(currLevelID);
  // Read back after the score is stored, so that this play is already taken into account.
  const std::int32_t best = PrefsManager::GetPointsForLevel(currLevelID);
  // Has to run before `currLevelID` becomes -1 below, since it compares that id with the last
  // level's and would otherwise record nothing.
  RecordResult();
  const int levelID = currLevelID;
  currLevelID = -1;
  // A quiz has its result stored and recorded like any level, but gets no result card here.
  if (isQuizLevel) return;
  // A message still up would show through the result card.
  if (Tutorial* tutorial = Tutorial::Instance()) tutorial->SkipTutorials();
  if (GameFeedbackUI* feedback = GameFeedbackUI::Instance()) {
    // Comes before `SetGameOver`, which blanks the best score when saving failed.
    feedback->ShowBest(best);
    feedback->SetGameOver(scoreSystem.ThresholdsMet(), scoreSystem.CurrentScore(),
                          creatures ? creatures->CoinTotal() : 0,
                          creatures ? creatures->FishTotal() : 0);
    feedback->ShowNextStar(scoreSystem.PointsToNextThreshold());
    feedback->ShowWhatOpened(levelID, starsBefore, PrefsManager::Stars());
    // The final figures are measured here, so the card must be filled before the system is reset
    // below. Without start figures there is nothing to compare, and the recap is left out.
    if (glaciumSystem && startFigures_)
      feedback->ShowRecap(IceRecap::Lines(*startFigures_, IceRecap::Measure(*glaciumSystem)));
    feedback->ShowGoal(Goal());
  }
  if (creatures) creatures->Clear();
  if (glaciumSystem) {
    glaciumSystem->EndGlaciumSystem();
    glaciumSystem->ResetGlaciumSystem();
  }
}

void GameManager::RecordResult() const {
  // Nothing is recorded unless the recorder is running and the level being finished is the one
  // last set up.
  if (!ResultsRecorder::Active() || !lastLevel_ || lastLevel_->id != currLevelID) return;
  Statement::LevelPlay play;
  play.levelId = currLevelID;
  play.levelName = Locale::Text(lastLevel_->name);
  play.isQuiz = isQuizLevel;
  play.points = scoreSystem.CurrentScore();
  play.stars = scoreSystem.ThresholdsMet();
  // Left untouched on a level without a goal, which is not the same as a goal that was missed.
  if (lastLevel_->goal) play.goalMet = goalJudge && goalJudge->Met();
  // Counted from the moment `SetLevelDetails` ran.
  play.seconds = engine::Time::time() - levelStartTime_;
  play.language = Locale::Current();
  ResultsRecorder::LevelPlayed(play);
}

void GameManager::FollowReduceMotion() {
  engine::Application::SetReduceMotion(PrefsManager::ReduceMotion());
}

void GameManager::FixedUpdate() {
  // The goal is judged only while the simulation runs in play, so a pause adds no time towards it.
  if (currentState != GameState::INGAME || !goalJudge || !glaciumSystem ||
      !glaciumSystem->runSimulation)
    return;
  // Kept to spot the step in which the goal is first met, so the classroom case below stores it
  // once and not on every later step.
  const bool metBefore = goalJudge->Met();
  goalJudge->Follow(glaciumSystem->iceBlocks, HeightLookup(glaciumSystem->bedrockCurve),
                    engine::Time::fixedDeltaTime());
  // A classroom level has no game over: its goal is stored as soon as it is met.
  if (isClassroomMode && !metBefore && goalJudge->Met())
    PrefsManager::SetGoalMetInLevel(currLevelID);
}

void GameManager::Update() {
  // Every frame, so a switch flipped in a menu stills the picture at once.
  FollowReduceMotion();
  if (currentState != GameState::INGAME) return;
  // Taken on the first frame in play and then kept, so a pause does not move the recap's starting
  // point.
  if (!startFigures_ && glaciumSystem) startFigures_ = IceRecap::Measure(*glaciumSystem);
  // Looked up again each frame until a main camera with a controller turns up, then kept.
  if (!cameraController)
    if (engine::Camera* camera = engine::Camera::main())
      cameraController = camera->GetComponent<CameraController>();
  if (cameraController) cameraController->MoveCamera();
  // Classroom levels have no countdown and no creatures to step, so they go on until something
  // else changes the state.
  if (isClassroomMode) return;
  if (gameTimer && gameTimer->IsTimeOver()) SetCurrentState(GameState::GAMEOVER);
  // Runs in the frame that ended the game too.
  if (creatures) creatures->Step(glaciumSystem.Get());
}

}  // namespace glacium
