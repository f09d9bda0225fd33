/*
 * Matches each slider with the number key and keypad key at its index and hands a pressed one's
 * slider to the current event system; unset sliders are skipped.
 */
#include "input/rate_keys.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace glacium {

void RateKeys::Update() {
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return;
  for (std::size_t i = 0; i < sliders.size(); ++i) {
    bool pressed = engine::Input::GetKeyDown(KEYS[i]) || engine::Input::GetKeyDown(KEYPAD_KEYS[i]);
    if (pressed && sliders[i]) events->Focus(*sliders[i]);
  }
}

}  // namespace glacium
