#pragma once

namespace engine {

/// The player's ears: one global volume and one pause switch for every sound.
class AudioListener {
 public:
  /// Global volume, 0 (silent) to 1 (full).
  static float volume() { return volume_; }
  /// Sets the global volume, clamped to 0..1.
  static void SetVolume(float volume);
  /// True while every sound is paused.
  static bool pause() { return pause_; }
  /// Pauses or resumes every channel and the music; sounds started while paused wait too.
  static void SetPause(bool pause);
  /// Pushes both settings to a freshly opened device.
  static void Apply();

 private:
  static inline float volume_ = 1.0f;
  static inline bool pause_ = false;
};

}  // namespace engine
