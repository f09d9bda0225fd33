/*
 * Turns menu input into calls on the game manager, the sound settings and the scene loader, and
 * shows the countdown each frame. Pausing changes both the manager's state and the global time
 * scale, and `stoppedTime_` remembers that the time scale must be put back. A paused level is
 * therefore left through `OnDestroy`, before the next scene or level starts.
 */
#include "play/game_ui.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "play/game_manager.h"
#include "play/load_level_script.h"
#include "play/sound_controls.h"

namespace glacium {

void GameUI::Start() {
  SoundControls::ShowStored(volumeSlider.Get(), playMusicToggle.Get());
  if (LoadLevelScript* carrier = LoadLevelScript::Find()) levelDetails = carrier->levelDetails;
  if (greenlandCollectableImage && levelDetails)
    greenlandCollectableImage->SetActive(levelDetails->greenlandMode);
}

void GameUI::Update() {
  GameManager* manager = GameManager::Instance();
  if (!manager || isDuckDrop || !timer) return;
  const glacium::GameTimer* countdown = manager->GameTimer();
  // Rounds to the nearest second: 9.4 shows "09", and 0.4 already shows "00" while time is still
  // left.
  timer->SetText(countdown ? fmt::format("{:02}", std::lround(countdown->CurrentTime())) : "");
}

void GameUI::OnSetVolume(const engine::Slider& slider) {
  SoundControls::SetVolume(slider.value());
}

void GameUI::OnSetPlayMusic(const engine::Toggle& toggle) {
  SoundControls::SetPlayMusic(toggle.isOn());
}

void GameUI::OnToggleTeacherMode(bool teacherMode) {
  if (GameManager* manager = GameManager::Instance()) manager->SetTeacherMode(teacherMode);
}

void GameUI::OnToggleMenu(bool isInMenu) {
  GameManager* manager = GameManager::Instance();
  if (!manager || isDuckDrop) return;
  manager->SetCurrentState(isInMenu ? GameManager::GameState::PAUSED
                                    : GameManager::GameState::INGAME);
  stoppedTime_ = isInMenu;
  engine::Time::SetTimeScale(isInMenu ? 0.0f : 1.0f);
}

void GameUI::OnDestroy() {
  if (stoppedTime_) engine::Time::SetTimeScale(1.0f);
  // Cleared because the quit paths call this by hand and the engine calls it again on destruction;
  // the second call must leave the time scale alone.
  stoppedTime_ = false;
}

void GameUI::QuitTo(const char* scene) {
  OnDestroy();
  if (GameManager* manager = GameManager::Instance())
    manager->SetCurrentState(GameManager::GameState::MENU);
  engine::SceneManager::LoadScene(scene);
}

void GameUI::OnQuitToMainMenu() {
  QuitTo("MainMenu");
}

void GameUI::OnQuitToMap() {
  QuitTo("Map");
}

void GameUI::OnPlayAgain() {
  OnDestroy();
  if (GameManager* manager = GameManager::Instance()) manager->PlayAgain();
}

// Has no time scale to restore: with `isDuckDrop` set, `OnToggleMenu` returns before stopping
// time.
void GameUI::OnQuitToFromDuckDrop() {
  engine::SceneManager::LoadScene("Map");
}

}  // namespace glacium
