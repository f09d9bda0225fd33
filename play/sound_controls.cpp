/*
 * Fills the sound widgets from the stored preferences and passes their values on to the live game
 * manager.
 */
#include "play/sound_controls.h"

#include "play/game_manager.h"
#include "progress/prefs_manager.h"

namespace glacium {

void SoundControls::ShowStored(engine::Slider* volume, engine::Toggle* music) {
  if (volume) {
    volume->SetValue(PrefsManager::Volume());
    // Read back from the slider, so the volume applied matches what it shows.
    SetVolume(volume->value());
  }
  if (music) {
    music->SetIsOn(PrefsManager::PlayMusic());
    SetPlayMusic(music->isOn());
  }
}

void SoundControls::SetVolume(float value) {
  if (GameManager* manager = GameManager::Instance()) manager->SetVolume(value);
}

void SoundControls::SetPlayMusic(bool on) {
  if (GameManager* manager = GameManager::Instance()) manager->SetPlayMusic(on);
}

}  // namespace glacium
