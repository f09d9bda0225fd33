/*
 * Rolls a sound source's pitch once, at creation.
 */
#include "behaviours/random_pitch.h"

#include "engine/core/random.h"

namespace glacium {

void RandomPitch::Awake() {
  audioSource = GetComponent<engine::AudioSource>();
  // Without a source, no number is drawn.
  if (audioSource) audioSource->SetPitch(engine::Random::Decoration().Range(0.8f, 1.1f));
}

}  // namespace glacium
