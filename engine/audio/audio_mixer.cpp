/*
 * Keeps named decibel parameters in one map and turns them into a linear gain per group.
 * ExposeParameter and SetFloat change the map and then call AudioChannels::Refresh. GroupGain
 * stores nothing: it scans the map anew on each call.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <set>

#include "engine/audio/audio_channels.h"
#include "engine/core/log.h"

namespace engine {

std::map<std::string, AudioMixer::Parameter>& AudioMixer::Parameters() {
  // Built on first use, so a call from another static initialiser finds a ready map.
  static std::map<std::string, Parameter> parameters;
  return parameters;
}

void AudioMixer::ExposeParameter(const std::string& name, const std::string& group,
                                 float decibels) {
  Parameters()[name] = {group, decibels};
  AudioChannels::Refresh();
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
  auto found = Parameters().find(name);
  if (found == Parameters().end()) {
    static std::set<std::string> reported;
    if (reported.insert(name).second)
      Log::Error("Audio mixer: no exposed parameter '{0}'; ignored", name);
    return false;
  }
  found->second.decibels = decibels;
  AudioChannels::Refresh();
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float* decibels) {
  auto found = Parameters().find(name);
  if (found == Parameters().end()) return false;
  *decibels = found->second.decibels;
  return true;
}

float AudioMixer::GroupGain(const std::string& group) {
  float gain = 1.0f;
  // Gains multiply where decibels would add: two parameters at -20 dB on one group give 0.1 * 0.1
  // = 0.01, the same as -40 dB.
  for (const auto& [name, parameter] : Parameters())
    if (parameter.group == group) gain *= DecibelsToGain(parameter.decibels);
  return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
  if (decibels <= SILENT_DB) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
