#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

/// The mixer's channels and who plays on each, so a source can stop or query only its own sounds
/// after a channel has passed to another source. Main thread only.
class AudioChannels {
 public:
  /// Channels the device opens with.
  static constexpr int COUNT = 32;

  /// Plays `chunk` for `owner` on a free channel at `volume` (0..1) in the output group `group`.
  /// Returns the channel, or -1 when the device is closed or every channel is busy.
  static int Play(const void* owner, Mix_Chunk* chunk, bool loop, float volume,
                  const std::string& group);
  /// True while `channel` plays (or is paused) for `owner`.
  static bool IsPlaying(const void* owner, int channel);
  /// Changes the volume of `owner`'s sound on `channel`.
  static void SetVolume(const void* owner, int channel, float volume);
  /// Stops every sound of `owner`.
  static void StopAll(const void* owner);
  /// Sets every channel's volume again from its sound's volume and its group's mixer gain.
  static void Refresh();
  /// Forgets every owner (the device is closing).
  static void Clear();
};

}  // namespace engine
