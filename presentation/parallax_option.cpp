/*
 * Keeps one saved position: a second save replaces the first, and restoring leaves it stored.
 */
#include "presentation/parallax_option.h"

#include "engine/core/transform.h"

namespace glacium {

void ParallaxOption::SavePosition() {
  storedPosition = transform().position();
}

void ParallaxOption::RestorePosition() {
  transform().SetPosition(storedPosition);
}

}  // namespace glacium
