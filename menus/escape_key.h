#pragma once

#include <functional>

#include "engine/core/component.h"

namespace glacium {

/// Runs its action when Escape is pressed: a screen's way back (or out of what is open), as a
/// player reaching for the key expects.
class EscapeKey : public engine::Component {
 public:
  /// What Escape does on this screen.
  std::function<void()> onEscape;

  void Update() override;
};

}  // namespace glacium
