/*
 * Connects the main menu's buttons and settings to the rest of the game. Starting it copies stored
 * settings into the widgets, and the widgets' handlers pass later changes on to the sound
 * controls, the game manager and storage. Ways out to the map, the shop or a tutorial end the menu
 * music, while a language change reloads the scene and leaves the music alone.
 */
#include "menus/main_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "locale/language_choice.h"
#include "locale/locale.h"
#include "menus/main_menu_audio.h"
#include "play/game_manager.h"
#include "play/scene_change.h"
#include "play/sound_controls.h"
#include "progress/prefs_manager.h"

namespace glacium {

void MainMenu::Start() {
  if (quitButton) quitButton->SetActive(false);
  SoundControls::ShowStored(volumeSlider.Get(), playMusicToggle.Get());
  if (teacherModeToggle) {
    teacherModeToggle->SetIsOn(PrefsManager::TeacherMode());
    // The game manager gets the stored mode by way of the toggle, so a scene without the toggle
    // leaves the manager's mode untouched.
    if (GameManager* manager = GameManager::Instance())
      manager->SetTeacherMode(teacherModeToggle->isOn());
  }
  const bool unsaved = PrefsManager::SaveFailed();
  if (notSavedText && unsaved)
    notSavedText->SetText(Locale::Format("result.notSaved", PrefsManager::Store().file().string()));
  if (notSavedPanel) notSavedPanel->SetActive(unsaved);
}

void MainMenu::EndMenuMusic() {
  if (MainMenuAudio* music = MainMenuAudio::Instance()) music->Destroy();
}

void MainMenu::OnPressPlay() {
  // The music's end is passed along as a function and not called here, so it is `SceneChange` that
  // runs it.
  SceneChange::Leave(mapSceneName, "MAIN MENU", EndMenuMusic);
}

void MainMenu::OnPressShop() {
  SceneChange::Leave(SHOP_SCENE, "MAIN MENU", EndMenuMusic);
}

void MainMenu::OnPressQuit() {
  engine::Application::Quit();
}

void MainMenu::OnPressAbout() {
  engine::Application::OpenURL(aboutURL);
}

void MainMenu::OnSetVolume(const engine::Slider& slider) {
  SoundControls::SetVolume(slider.value());
}

void MainMenu::OnSetPlayMusic(const engine::Toggle& toggle) {
  SoundControls::SetPlayMusic(toggle.isOn());
}

void MainMenu::OnToggleTeacherMode(bool teacherMode) {
  if (GameManager* manager = GameManager::Instance()) manager->SetTeacherMode(teacherMode);
  // Stored even when there is no game manager, so the choice is there the next time the menu
  // starts.
  PrefsManager::SetTeacherMode(teacherMode);
}

void MainMenu::OnPressLanguage() {
  // The choice must come before the reload, since the labels are built from whichever language is
  // current then.
  LanguageChoice::ChooseNext();
  // Every label takes its text when the scene is built; the menu music plays on across.
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void MainMenu::StartTutorial(const std::optional<Level>& level, const char* region) {
  GameManager* manager = GameManager::Instance();
  // Both needs are checked before the music ends, so a tutorial that cannot start leaves the menu
  // as it was. When both are missing, the log names the level.
  if (!level || !manager) {
    engine::Log::Error("MAIN MENU: the {0} tutorial cannot start: {1}", region,
                       level ? "the scene holds no game manager" : "no tutorial level is set");
    return;
  }
  EndMenuMusic();
  manager->LoadScene(*level);
}

void MainMenu::OnPressAntarcticaTutorial() {
  StartTutorial(antarcticaTutorialDetails, "Antarctic");
}

void MainMenu::OnPressGreenlandTutorial() {
  StartTutorial(greenlandTutorialDetails, "Greenland");
}

}  // namespace glacium
