#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace glacium {

/// Shows a slider's exact value in a label each frame, for whoever tunes the rates.
class DebugViewSliderValue : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  /// Without one the label shows nothing.
  engine::Ref<engine::Slider> slider;

  void Update() override;
};

}  // namespace glacium
