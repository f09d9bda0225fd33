/*
 * Stretches an object by random factors once.
 */
#include "behaviours/random_scale.h"

#include "engine/core/random.h"

namespace glacium {

void RandomScale::Awake() {
  engine::RandomStream& random = engine::Random::Decoration();
  float x = random.Range(0.7f, 1.3f);
  // A second draw, so proportions vary too: 0.7 by 1.3 is narrow and tall.
  float y = random.Range(0.7f, 1.3f);
  transform().SetLocalScale({x, y, 1.0f});
}

}  // namespace glacium
