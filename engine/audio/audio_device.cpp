#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_channels.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int CHUNK_FRAMES = 1024;
}  // namespace

bool AudioDevice::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error("Audio: cannot start SDL audio ({0}); the game runs silent", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, 2, CHUNK_FRAMES) != 0) {
    Log::Error("Audio: cannot open the device ({0}); the game runs silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(AudioChannels::COUNT);
  // SDL_mixer marks a paused channel with the tick count, so a pause in the first millisecond
  // after SDL starts would not hold.
  if (SDL_GetTicks() == 0) SDL_Delay(1);
  open_ = true;
  AudioListener::Apply();
  return true;
}

void AudioDevice::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  AudioChannels::Clear();
  AudioClip::ClearCache();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

}  // namespace engine
