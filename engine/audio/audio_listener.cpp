/*
 * Keeps the volume and pause settings while the device is closed; AudioDevice::Open calls Apply to
 * push them once it is open.
 */
#include "engine/audio/audio_listener.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Apply();
}

void AudioListener::SetPause(bool pause) {
  pause_ = pause;
  Apply();
}

void AudioListener::Apply() {
  if (!AudioDevice::isOpen()) return;
  // A volume of 0.5 becomes 64 of SDL_mixer's 128.
  Mix_MasterVolume(int(std::lround(volume_ * MIX_MAX_VOLUME)));
  if (pause_) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace engine
