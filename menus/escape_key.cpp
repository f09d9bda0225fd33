/*
 * Polls Escape on each update and runs the action if one is set.
 */
#include "menus/escape_key.h"

#include "engine/input/input.h"

namespace glacium {

void EscapeKey::Update() {
  if (onEscape && engine::Input::GetKeyDown("Escape")) onEscape();
}

}  // namespace glacium
