#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace glacium {

/// Keyboard play of a level's rates: keys 1, 2 and 3 pick the snowfall, ocean melt and surface
/// melt slider. The picked one gets the keyboard focus (its ring shows it is picked), and the
/// arrow keys then step it as a drag would, so the rate follows through its usual target.
class RateKeys : public engine::Component {
 public:
  /// Number keys in rate order; the keypad's do the same.
  static constexpr std::array<const char*, 3> KEYS{"1", "2", "3"};
  static constexpr std::array<const char*, 3> KEYPAD_KEYS{"Keypad 1", "Keypad 2", "Keypad 3"};

  /// The rate sliders in key order. One that is unassigned, hidden (its rate is off in this
  /// level) or under an open panel is not picked.
  std::array<engine::Ref<engine::Slider>, 3> sliders;

  /// Picks the slider of a number key pressed this frame.
  void Update() override;
};

}  // namespace glacium
