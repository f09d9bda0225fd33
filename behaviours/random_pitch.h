#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace glacium {

/// Gives its object's sound source a random pitch in [0.8, 1.1] at creation. Belongs on an object
/// with a sound source. The pitch comes from the decoration stream.
class RandomPitch : public engine::Component {
 public:
  void Awake() override;

 private:
  engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace glacium
