/*
 * Copies one sprite display's colour to another.
 */
#include "behaviours/follow_tint.h"

namespace glacium {

void FollowTint::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void FollowTint::LateUpdate() {
  // The source is read afresh here, so it may be assigned after Awake.
  if (source && spriteRenderer) spriteRenderer->SetColor(source->color());
}

}  // namespace glacium
