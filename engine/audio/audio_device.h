#pragma once

namespace engine {

/// The sound device behind every source. The runtime opens it at start-up and closes it at the
/// end; while it is closed every sound is silent.
class AudioDevice {
 public:
  /// Output rate of the device in samples per second.
  static constexpr int FREQUENCY = 44100;

  /// Opens the device (SDL's audio driver hint picks it, "dummy" for headless runs). False after
  /// one error line when the platform has no sound; the game then runs silent.
  static bool Open();
  /// Stops every sound, frees the cached clips and closes the device.
  static void Close();
  /// True between a successful `Open` and `Close`.
  static bool isOpen() { return open_; }

 private:
  static inline bool open_ = false;
};

}  // namespace engine
