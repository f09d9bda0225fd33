#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace glacium {

/// Writes a slider's value into a label every frame, so the player sees the number they set.
class RateValueLabel : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> text;

  void Update() override;
};

}  // namespace glacium
