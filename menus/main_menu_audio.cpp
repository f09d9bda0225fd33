/*
 * Keeps one menu music object alive across scene loads. The first to awake starts playing and
 * applies the stored sound settings; a later one removes itself.
 */
#include "menus/main_menu_audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "progress/prefs_manager.h"

namespace glacium {

engine::Ref<MainMenuAudio> MainMenuAudio::instance;

MainMenuAudio* MainMenuAudio::Instance() {
  MainMenuAudio* live = instance.Get();
  // An object already asked to go counts as gone, so a newcomer can take its place at once.
  return live && !live->gameObject().destroyRequested() ? live : nullptr;
}

void MainMenuAudio::SetInstance(MainMenuAudio* newcomer) {
  if (Instance()) {
    newcomer->Destroy();
    return;
  }
  instance = newcomer;
  engine::SceneManager::DontDestroyOnLoad(newcomer->gameObject());
}

void MainMenuAudio::Destroy() {
  engine::Destroy(&gameObject());
}

void MainMenuAudio::Awake() {
  // Tested before registering, because afterwards an instance would be found.
  if (!Instance()) {
    if (audioSource) audioSource->Play();
    engine::AudioListener::SetVolume(PrefsManager::Volume());
    engine::AudioListener::SetPause(!PrefsManager::PlayMusic());
  }
  SetInstance(this);
}

}  // namespace glacium
