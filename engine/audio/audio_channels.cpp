/*
 * Tracks which owner, volume and group each mixer channel was last given, in one table indexed by
 * channel number. Play fills a slot, and the other calls check the owner first, so an old channel
 * number cannot touch a sound that has since replaced it. A slot outlives its sound until it is
 * reused or cleared.
 */
#include "engine/audio/audio_channels.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

namespace {

struct Slot {
  const void* owner = nullptr;
  float volume = 1.0f;
  std::string group;
};

Slot slots[AudioChannels::COUNT];

Slot* Owned(const void* owner, int channel) {
  if (channel < 0 || channel >= AudioChannels::COUNT || slots[channel].owner != owner)
    return nullptr;
  return &slots[channel];
}

void Apply(int channel) {
  if (!AudioDevice::isOpen()) return;
  const Slot& slot = slots[channel];
  // Volume 0.5 in a group with gain 0.5 gives 0.25, or 32 of 128. The clamp also matters below
  // zero, where Mix_Volume would only query.
  float level = std::clamp(slot.volume * AudioMixer::GroupGain(slot.group), 0.0f, 1.0f);
  Mix_Volume(channel, int(std::lround(level * MIX_MAX_VOLUME)));
}

}  // namespace

int AudioChannels::Play(const void* owner, Mix_Chunk* chunk, bool loop, float volume,
                        const std::string& group) {
  if (!AudioDevice::isOpen() || !chunk) return -1;
  for (int channel = 0; channel < COUNT; ++channel) {
    if (Mix_Playing(channel)) continue;
    // Filled before Apply, which reads the volume and group from the slot.
    slots[channel] = {owner, volume, group};
    Apply(channel);  // before the sound starts, so it never sounds at the old level
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
    // Must follow the start, since Mix_Pause has no effect on an idle channel.
    if (AudioListener::pause()) Mix_Pause(channel);
    return channel;
  }
  return -1;
}

bool AudioChannels::IsPlaying(const void* owner, int channel) {
  // Ownership alone is not enough, as a finished sound leaves its owner in the slot.
  return AudioDevice::isOpen() && Owned(owner, channel) && Mix_Playing(channel);
}

void AudioChannels::SetVolume(const void* owner, int channel, float volume) {
  if (Slot* slot = Owned(owner, channel)) {
    slot->volume = volume;
    Apply(channel);
  }
}

void AudioChannels::StopAll(const void* owner) {
  for (int channel = 0; channel < COUNT; ++channel) {
    if (slots[channel].owner != owner) continue;
    if (AudioDevice::isOpen()) Mix_HaltChannel(channel);
    slots[channel] = {};
  }
}

void AudioChannels::Refresh() {
  for (int channel = 0; channel < COUNT; ++channel)
    if (slots[channel].owner) Apply(channel);
}

void AudioChannels::Clear() {
  for (Slot& slot : slots) slot = {};
}

}  // namespace engine
