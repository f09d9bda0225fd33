/*
 * Forwards to AudioChannels with this source as the owner; channel_ holds the result of the last
 * Play, so one-shots are reached through StopAll.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_channels.h"

namespace engine {

AudioSource::~AudioSource() {
  AudioChannels::StopAll(this);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  AudioChannels::SetVolume(this, channel_, Level());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  AudioChannels::SetVolume(this, channel_, Level());
}

void AudioSource::Play() {
  // Halts just the channel of the previous Play, so one-shots on other channels sound on.
  if (AudioChannels::IsPlaying(this, channel_)) Mix_HaltChannel(channel_);
  channel_ = -1;
  if (!clip_) return;
  channel_ = AudioChannels::Play(this, clip_->Chunk(pitch_), loop_, Level(), group_);
}

void AudioSource::Stop() {
  AudioChannels::StopAll(this);
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  return AudioChannels::IsPlaying(this, channel_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  // The returned channel is not kept, so channel_ still refers to the clip started by Play.
  if (clip) AudioChannels::Play(this, clip->Chunk(pitch_), false, Level() * volumeScale, group_);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
