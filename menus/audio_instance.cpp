/*
 * Holds one shared reference to the audio object that outlives scene loads. `Awake` offers each
 * new component to `SetInstance`, which keeps it only when `Instance` finds no live one.
 */
#include "menus/audio_instance.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

namespace glacium {

engine::Ref<AudioInstance> AudioInstance::instance;

AudioInstance* AudioInstance::Instance() {
  AudioInstance* live = instance.Get();
  // An object already asked to go counts as gone, so a newcomer can replace it at once.
  return live && !live->gameObject().destroyRequested() ? live : nullptr;
}

void AudioInstance::SetInstance(AudioInstance* newcomer) {
  if (Instance())
    engine::Destroy(&newcomer->gameObject());
  else
    instance = newcomer;
}

void AudioInstance::Awake() {
  SetInstance(this);
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

}  // namespace glacium
