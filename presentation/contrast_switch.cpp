/*
 * Polls the high-contrast switch at each update and calls the followers when it has changed.
 */
#include "presentation/contrast_switch.h"

#include "engine/platform/application.h"

namespace glacium {

void ContrastSwitch::Follow(Follower follower) {
  followers_.push_back(std::move(follower));
  // Empty equals neither bool, so the next update tells all followers again.
  told_.reset();
}

void ContrastSwitch::LateUpdate() {
  const bool high = engine::Application::highContrast();
  if (told_ == high) return;
  told_ = high;
  for (const Follower& follower : followers_) follower(high);
}

}  // namespace glacium
