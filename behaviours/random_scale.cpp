/*
 * Draws x and y separately, so the object's proportions vary as well as its size.
 */
#include "behaviours/random_scale.h"

#include "engine/core/random.h"

namespace glacium {

void RandomScale::Awake() {
  float x = engine::Random::Range(0.7f, 1.3f);
  float y = engine::Random::Range(0.7f, 1.3f);
  transform().SetLocalScale({x, y, 1.0f});
}

}  // namespace glacium
