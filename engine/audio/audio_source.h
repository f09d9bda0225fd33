#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

/// Plays a clip on its object: at a pitch (resampled), a volume, looping or once, in an output
/// group the `AudioMixer` sets the level of. Disabling or destroying it stops its sounds. Without
/// a clip or an open device every call is silent.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  /// Sets the clip the next `Play` uses.
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  /// Speed and height factor; a change is heard from the next `Play`. 0 or below is silent.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  /// Level of this source, 0..1; a change is heard at once.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  /// True when `Play` repeats the clip until `Stop`.
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  /// A muted source plays on without being heard.
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  /// True when the source plays its clip as soon as it is enabled.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  /// Name of the mixer group the sound goes through ("Music", "Effects"; empty for none).
  const std::string& outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(std::string group) { group_ = std::move(group); }

  /// Starts the clip from its beginning, replacing what this source's `Play` started before.
  void Play();
  /// Stops everything this source plays, one-shots included.
  void Stop();
  /// True while the clip started by `Play` sounds (paused by the listener counts).
  bool isPlaying() const;
  /// Plays `clip` once over whatever plays, at this source's pitch and volume times `scale`.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float Level() const { return mute_ ? 0.0f : volume_; }

  std::shared_ptr<AudioClip> clip_;
  float pitch_ = 1.0f;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  std::string group_;
  int channel_ = -1;
};

}  // namespace engine
