#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace glacium {

/// Keeps a screen's look in step with the engine's high-contrast switch: each follower is told
/// the look when the screen starts and again whenever the switch is flipped, so a change in the
/// settings shows at once, also on the screen it was made from.
class ContrastSwitch : public engine::Component {
 public:
  /// Called with true for the high-contrast look, false for the normal one.
  using Follower = std::function<void(bool high)>;

  /// Adds a follower; it is told the look at the next update.
  void Follow(Follower follower);
  /// Tells every follower the look when it differs from the one they were last told.
  void LateUpdate() override;

 private:
  std::vector<Follower> followers_;
  std::optional<bool> told_;
};

}  // namespace glacium
