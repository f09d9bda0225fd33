#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace engine {

/// A sound loaded from a file into the audio device's format, with pitched copies made on demand.
class AudioClip {
 public:
  /// The sound in `path` (relative to the asset folder), loaded once and cached. Null after one
  /// error line naming the file when it is missing, unreadable or the device is closed.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  /// Forgets every cached clip (the device is closing).
  static void ClearCache();

  explicit AudioClip(Mix_Chunk* chunk) : chunk_(chunk) {}
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// Seconds the clip lasts at pitch 1.
  float length() const { return Seconds(*chunk_); }
  /// The sound played at `pitch` (faster and higher above 1), resampled once per pitch step of
  /// 0.01; null for a pitch of 0 or below.
  Mix_Chunk* Chunk(float pitch);
  /// Seconds a chunk in the device's format lasts; 0 while the device is closed.
  static float Seconds(const Mix_Chunk& chunk);

 private:
  Mix_Chunk* Resample(int pitchStep) const;

  Mix_Chunk* chunk_;
  std::map<int, Mix_Chunk*> pitched_;  // by pitch in hundredths
};

}  // namespace engine
