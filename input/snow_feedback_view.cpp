/*
 * Turns the driver's snowfall rate into an ambient emission rate every frame, while the input
 * callbacks only play or stop a second emitter.
 */
#include "input/snow_feedback_view.h"

#include <algorithm>

namespace glacium {

void SnowFeedbackView::Update() {
  if (!glaciumSystem || !backgroundSnow) return;
  backgroundSnow->SetEmissionRate(EmissionFor(glaciumSystem->currentInputVolumeRate));
}

float SnowFeedbackView::EmissionFor(float inputVolumeRate) const {
  float low = glaciumSystem ? glaciumSystem->minInputVolumeRate : 0.0f;
  // With a lowest rate of 0, a snowfall of 10 gives 10 / 40 = 0.25, a quarter of the way from rest
  // to maximum.
  float fraction = std::clamp((inputVolumeRate - low) / (MAX_INPUT_VOLUME_RATE - low), 0.0f, 1.0f);
  return restEmmissionRate + (maxEmmissionRate - restEmmissionRate) * fraction;
}

void SnowFeedbackView::OnStartInput() {
  if (inputSnow) inputSnow->Play();
}

void SnowFeedbackView::OnEndInput() {
  if (inputSnow) inputSnow->Stop();
}

}  // namespace glacium
