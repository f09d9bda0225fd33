#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace glacium {

/// Moves the slider on its object without the player, at once or with an easing. The slider
/// notifies its listeners as it does for a drag, so on a rate slider this moves the target.
class UISliderHelper : public engine::Component {
 public:
  /// The slider on the same object; found when started.
  engine::Ref<engine::Slider> slider;
  /// A jump is waiting for the next frame; it wins over an easing.
  bool interruptEasing = false;
  bool easing = false;
  float targetValue = 0.0f;

  void Start() override;
  /// A jump waiting, or else one step of the easing.
  void Update() override;
  /// Eases the slider to `newValue` over the following frames.
  void ChangeValueEaseOut(float newValue);
  /// Puts the slider at `newValue` at the next frame.
  void ChangeValue(float newValue);
};

}  // namespace glacium
