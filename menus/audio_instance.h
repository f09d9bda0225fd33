#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace glacium {

/// Keeps one audio object alive across scene loads: the first becomes the instance, a later one
/// removes its own object.
class AudioInstance : public engine::Component {
 public:
  /// The live one, or null.
  static AudioInstance* Instance();
  static void SetInstance(AudioInstance* newcomer);

  void Awake() override;

 private:
  static engine::Ref<AudioInstance> instance;
};

}  // namespace glacium
