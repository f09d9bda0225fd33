#include "play/game_manager.h"

#include "creatures/bear_pickup_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "play/game_feedback_ui.h"
#include "play/level_start.h"
#include "play/load_level_script.h"
#include "progress/prefs_manager.h"
#include "play/scene_change.h"
#include "tutorial/tutorial.h"

namespace glacium {

namespace {

constexpr float MUSIC_ON_DB = -10.0f;
constexpr float MUSIC_OFF_DB = engine::AudioMixer::SILENT_DB;
constexpr int BEDROCK_SCALE = 20;
constexpr float PENGUIN_SPAWN_TIME = 3.0f;
constexpr std::int32_t COIN_VALUE = 2;
constexpr std::int32_t FISH_VALUE = 5;
// A pickup worth nothing is a hazard: it kills the penguin that touches it.
constexpr std::int32_t HAZARD_VALUE = 0;
constexpr engine::Vector2 FISH_MIN{30.0f, -3.0f};
constexpr engine::Vector2 FISH_MAX{38.0f, -3.0f};
constexpr engine::Vector2 SEAL_MIN{20.0f, -3.0f};
constexpr engine::Vector2 SEAL_MAX{24.0f, -3.0f};
constexpr engine::Vector2 BEAR_MIN{18.0f, -3.0f};
constexpr engine::Vector2 BEAR_MAX{30.0f, -3.0f};
constexpr engine::Vector2 GREENLAND_FISH_MIN{10.0f, -3.0f};
constexpr engine::Vector2 GREENLAND_FISH_MAX{42.0f, -3.0f};
constexpr int BEDROCK_MIN = -15;
// A manager object with this many components holds more than the manager, so a rejected
// newcomer takes only itself away.
constexpr std::size_t KEEP_OBJECT_COMPONENTS = 3;

}  // namespace

engine::Ref<GameManager> GameManager::instance;

GameManager* GameManager::Instance() {
  return instance.Get();
}

bool GameManager::ScienceOffered() {
  GameManager* manager = Instance();
  return (manager && manager->isClassroomMode) || PrefsManager::TeacherMode();
}

const std::string& GameManager::MusicVolumeParameter() {
  static const std::string name = "MusicVolume";
  return name;
}

void GameManager::Awake() {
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
  engine::Application::SetTargetFrameRate(-1);
  FollowReduceMotion();
  float decibels = 0.0f;
  if (!engine::AudioMixer::GetFloat(MusicVolumeParameter(), &decibels))
    engine::AudioMixer::ExposeParameter(MusicVolumeParameter(), "Music");
}

void GameManager::SetKillCount(std::int32_t value) {
  killCount = value;
  if (killCount >= killCountThreshold && sealManager) sealManager->SetPickupTemplate(whaleTemplate);
}

void GameManager::SetVolume(float value) {
  PrefsManager::SetVolume(value);
  engine::AudioListener::SetVolume(value);
}

void GameManager::SetPlayMusic(bool value) {
  PrefsManager::SetPlayMusic(value);
  engine::AudioMixer::SetFloat(MusicVolumeParameter(), value ? MUSIC_ON_DB : MUSIC_OFF_DB);
}

bool GameManager::TeacherMode() const {
  return PrefsManager::TeacherMode();
}

void GameManager::SetTeacherMode(bool value) {
  PrefsManager::SetTeacherMode(value);
}

std::string GameManager::SceneFor(const Level& level) {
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
        carrier->AddComponent<LoadLevelScript>()->levelDetails = level;
        engine::Destroy(&gameObject());
        instance = nullptr;
      });
}

std::optional<engine::Template> GameManager::FindTemplate(const std::string& name) {
  engine::Template found;
  if (resources.TryGetTemplate(name, found)) return found;
  engine::Log::Error("GAME MANAGER: Failed to Load {0} from GlaciumResources", name);
  return std::nullopt;
}

std::unique_ptr<PickupManager> GameManager::GeneratePickups(
    std::int32_t pickupValue, const std::string& pickupResourceName, engine::Vector2 minSpawnPos,
    engine::Vector2 maxSpawnPos, std::vector<engine::Vector3> allowedSpawnPositions) {
  std::optional<engine::Template> pickup = FindTemplate(pickupResourceName);
  if (!pickup) return nullptr;
  auto manager = std::make_unique<PickupManager>(pickupValue, minSpawnPos, maxSpawnPos,
                                                 std::move(allowedSpawnPositions), *pickup);
  manager->SpawnPickup(false);
  return manager;
}

std::unique_ptr<PickupManager> GameManager::GenerateLandSeaPickups(
    std::int32_t pickupValue, const std::string& landResourceName,
    const std::string& seaResourceName, engine::Vector2 minSpawnPos, engine::Vector2 maxSpawnPos,
    std::vector<engine::Vector3> allowedSpawnPositions) {
  std::optional<engine::Template> land = FindTemplate(landResourceName);
  if (!land) return nullptr;
  std::optional<engine::Template> sea = FindTemplate(seaResourceName);
  if (!sea) return nullptr;
  auto manager = std::make_unique<BearPickupManager>(pickupValue, std::move(allowedSpawnPositions),
                                                     *land, *sea, minSpawnPos, maxSpawnPos);
  manager->SpawnPickup(false);
  return manager;
}

std::unique_ptr<PickupManager> GameManager::GenerateBearPickups(
    std::int32_t pickupValue, const std::string& landBearResourceName,
    const std::string& seaBearResourceName, std::vector<engine::Vector3> allowedSpawnPositions) {
  return GenerateLandSeaPickups(pickupValue, landBearResourceName, seaBearResourceName, BEAR_MIN,
                                BEAR_MAX, std::move(allowedSpawnPositions));
}

std::unique_ptr<PickupManager> GameManager::GenerateGreenlandFishPickups(
    std::int32_t pickupValue, const std::string& landFishResourceName,
    const std::string& seaFishResourceName, std::vector<engine::Vector3> allowedSpawnPositions) {
  return GenerateLandSeaPickups(pickupValue, landFishResourceName, seaFishResourceName,
                                GREENLAND_FISH_MIN, GREENLAND_FISH_MAX,
                                std::move(allowedSpawnPositions));
}

void GameManager::CreateCreatureManagers(const Level& level) {
  penguinManager =
      std::make_unique<glacium::PenguinManager>(PENGUIN_SPAWN_TIME, level.greenlandMode);
  if (level.greenlandMode) {
    bearManager =
        GenerateBearPickups(HAZARD_VALUE, "landBear", "seaBear", level.customBearPositions);
    collectableManager =
        GeneratePickups(COIN_VALUE, "greenlandCollectable", level.customCoinPositionsMin,
                        level.customCoinPositionsMax, level.customCoinPositions);
    fishManager =
        GenerateGreenlandFishPickups(FISH_VALUE, "landFish", "fish", level.customFishPositions);
  } else {
    collectableManager = GeneratePickups(COIN_VALUE, "collectable", level.customCoinPositionsMin,
                                         level.customCoinPositionsMax, level.customCoinPositions);
    fishManager =
        GeneratePickups(FISH_VALUE, "fish", FISH_MIN, FISH_MAX, level.customFishPositions);
    sealManager = GeneratePickups(HAZARD_VALUE, "sealCollectable", SEAL_MIN, SEAL_MAX,
                                  level.customSealPositions);
  }
}

void GameManager::RegisterPickupTemplates() {
  const std::pair<const engine::Template*, const char*> entries[] = {
      {&collectableTemplate, "collectable"},
      {&greenlandCollectibleTemplate, "greenlandCollectable"},
      {&fishTemplate, "fish"},
      {&landFishTemplate, "landFish"},
      {&sealTemplate, "sealCollectable"},
      {&whaleTemplate, "whale"},
      {&landBearTemplate, "landBear"},
      {&seaBearTemplate, "seaBear"},
  };
  // The first registration under a key stays for the whole run, so an unset slot must not
  // take the key from the template a later scene brings.
  for (const auto& [source, key] : entries)
    if (source->valid()) resources.AddTemplateToLibrary(*source, key, false);
}

void GameManager::ShowTutorialInstance() {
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
  if (level.backgroundTemplate.empty()) return;
  if (std::optional<engine::Template> background = FindTemplate(level.backgroundTemplate))
    engine::Instantiate(*background, {0.0f, 0.0f, 0.0f});
}

void GameManager::PlayAgain() {
  if (lastLevel_) LoadScene(*lastLevel_);
}

void GameManager::SetLevelDetails(const Level& level) {
  lastLevel_ = level;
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
    SetCurrentState(GameState::MENU);
    isQuizLevel = true;
    return;
  }
  if (level.isDuckDrop) return;
  isQuizLevel = false;
  RegisterPickupTemplates();
  // The same driver start as the command-line simulator's, model variant included.
  if (glaciumSystem) LevelStart::StartGlaciumSystem(level, *glaciumSystem);
  if (killCount >= killCountThreshold) SetKillCount(0);
  isOnGreenlandSystem = level.greenlandMode;
  isClassroomMode = level.enableClassroomMode;
  if (isClassroomMode) {
    ShowTutorialInstance();
  } else {
    CreateCreatureManagers(level);
    for (const auto& shown : {tutorialInstanceAntarctica, tutorialInstanceGreenland})
      if (shown) shown->SetActive(false);
  }
  StartTutorial(level);
  SetCurrentState(GameState::MENU);
  SetCurrentState(GameState::INGAME);
  if (bedrockCurve) bedrockCurve->Init(&level.bedrock, BEDROCK_SCALE, BEDROCK_MIN);
  PlaceBackground(level);
}

void GameManager::SetCurrentState(GameState state) {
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
  currentState = state;
}

void GameManager::EnterMenu() {
  // The coin and bear managers stay; forgotten managers leave their creatures to the scene.
  penguinManager.reset();
  fishManager.reset();
  sealManager.reset();
}

void GameManager::EnterInGame(GameState previous) {
  // Coming back from the pause keeps the running countdown.
  if (previous == GameState::MENU || previous == GameState::GAMEOVER)
    gameTimer.emplace(GAME_LENGTH);
  if (glaciumSystem) glaciumSystem->BeginGlaciumSystem();
}

void GameManager::EnterPaused() {
  if (glaciumSystem) glaciumSystem->EndGlaciumSystem();
}

void GameManager::EnterGameOver() {
  PrefsManager::SetPointsForLevel(currLevelID, scoreSystem.CurrentScore());
  PrefsManager::SetStarsForLevel(currLevelID, scoreSystem.ThresholdsMet());
  const std::int32_t best = PrefsManager::GetPointsForLevel(currLevelID);
  currLevelID = -1;
  if (isQuizLevel) return;
  // A message still up would show through the result card.
  if (Tutorial* tutorial = Tutorial::Instance()) tutorial->SkipTutorials();
  if (GameFeedbackUI* feedback = GameFeedbackUI::Instance()) {
    feedback->ShowBest(best);
    feedback->SetGameOver(scoreSystem.ThresholdsMet(), scoreSystem.CurrentScore(),
                          collectableManager ? collectableManager->TotalScore() : 0,
                          fishManager ? fishManager->TotalScore() : 0);
  }
  if (penguinManager) penguinManager->ClearPenguins();
  for (PickupManager* cleared : {collectableManager.get(), fishManager.get(), sealManager.get()})
    if (cleared) cleared->Clear();
  if (glaciumSystem) {
    glaciumSystem->EndGlaciumSystem();
    glaciumSystem->ResetGlaciumSystem();
  }
}

void GameManager::FollowReduceMotion() {
  engine::Application::SetReduceMotion(PrefsManager::ReduceMotion());
}

void GameManager::Update() {
  // Every frame, so a switch flipped in a menu stills the picture at once.
  FollowReduceMotion();
  if (currentState != GameState::INGAME) return;
  if (!cameraController)
    if (engine::Camera* camera = engine::Camera::main())
      cameraController = camera->GetComponent<CameraController>();
  if (cameraController) cameraController->MoveCamera();
  if (isClassroomMode) return;
  if (gameTimer && gameTimer->IsTimeOver()) SetCurrentState(GameState::GAMEOVER);
  // Runs in the frame that ended the game too.
  if (penguinManager)
    penguinManager->Update(glaciumSystem ? glaciumSystem->BlockToPlacePenguin() : nullptr);
}

}  // namespace glacium
