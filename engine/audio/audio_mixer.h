#pragma once

#include <map>
#include <string>

namespace engine {

/// Levels of output groups ("Music", "Effects") set through named parameters in decibels, for
/// example "MusicVolume". 0 dB leaves a group as it is; -80 dB and below silence it.
class AudioMixer {
 public:
  /// The level that counts as silence.
  static constexpr float SILENT_DB = -80.0f;

  /// Makes `name` a parameter that sets the level of `group`, starting at `decibels`.
  static void ExposeParameter(const std::string& name, const std::string& group,
                              float decibels = 0.0f);
  /// Sets a parameter and the volume of everything playing in its group. False (one error line
  /// per name) when no such parameter is exposed.
  static bool SetFloat(const std::string& name, float decibels);
  /// Reads a parameter into `decibels`; false when no such parameter is exposed.
  static bool GetFloat(const std::string& name, float* decibels);
  /// The linear gain (0..1 or above) of an output group; 1 for a group no parameter sets.
  static float GroupGain(const std::string& group);
  /// 10^(dB/20), and exactly 0 at or below -80 dB.
  static float DecibelsToGain(float decibels);

 private:
  struct Parameter {
    std::string group;
    float decibels = 0.0f;
  };
  static std::map<std::string, Parameter>& Parameters();
};

}  // namespace engine
