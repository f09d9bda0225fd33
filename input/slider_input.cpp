/*
 * Links three sliders to three rates of the driver. A slider change reaches its listener, which
 * stores the value as a target, and each frame Update moves the driver's rate towards that target.
 * Awake and Start go the other way, copying the driver's rates into sliders and targets. All of
 * this runs over the table that Pairs builds.
 */
#include "input/slider_input.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace glacium {

// Rates and targets are references, so writes reach the driver and this component, while ranges
// and enabled flags are copies. Building the table afresh on each call picks up a range that has
// changed since.
std::array<SliderInput::Pair, 3> SliderInput::Pairs() {
  GlaciumSystem& s = *glaciumSystem;
  return {{
      {inputVolumeRateInput.Get(), s.currentInputVolumeRate, s.minInputVolumeRate,
       s.maxInputVolumeRate, s.enableInputVolume, targetInputVolume,
       &SliderInput::OnInputVolumeRateChanged},
      {meltRateInput.Get(), s.currentMeltRate, s.minMeltRate, s.maxMeltRate, s.enableMeltRate,
       targetMeltRate, &SliderInput::OnMeltRateChanged},
      {surfaceMeltRateInput.Get(), s.currentSurfaceMeltRate, s.minSurfaceMeltRate,
       s.maxSurfaceMeltRate, s.enableSurfaceMeltRate, targetSurfaceMeltRate,
       &SliderInput::OnSurfaceMeltRateChanged},
  }};
}

void SliderInput::ShowRate(Pair& pair) {
  // The slider holds its value inside its range and tells the listener; the target then takes
  // the rate as it stands, in range or not.
  if (pair.slider) {
    pair.slider->SetValue(pair.rate);
    pair.slider->gameObject().SetActive(pair.enabled);
  }
  pair.target = pair.rate;
}

void SliderInput::Awake() {
  if (!glaciumSystem) return;
  engine::Ref<SliderInput> self(this);
  for (Pair& pair : Pairs()) {
    if (pair.slider) {
      // The slider may outlive this component; the handle then reads as null.
      pair.slider->AddListener([self, changed = pair.onChanged](float) {
        if (self) (self.Get()->*changed)();
      });
      // The range goes in before ShowRate, which would otherwise set the rate against the slider's
      // old range.
      pair.slider->SetMinValue(pair.min);
      pair.slider->SetMaxValue(pair.max);
    }
    ShowRate(pair);
  }
}

void SliderInput::Start() {
  if (!glaciumSystem) return;
  for (Pair& pair : Pairs()) ShowRate(pair);
}

void SliderInput::Update() {
  if (!glaciumSystem) return;
  // With rate 10, target 20 and a 0.02 s frame the rate becomes 10.2. The upper bound makes a
  // frame longer than a second land on the target instead of passing it.
  float f = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
  for (Pair& pair : Pairs()) pair.rate += (pair.target - pair.rate) * f;
}

void SliderInput::OnInputVolumeRateChanged() {
  if (inputVolumeRateInput) targetInputVolume = inputVolumeRateInput->value();
}

void SliderInput::OnMeltRateChanged() {
  if (meltRateInput) targetMeltRate = meltRateInput->value();
}

void SliderInput::OnSurfaceMeltRateChanged() {
  if (surfaceMeltRateInput) targetSurfaceMeltRate = surfaceMeltRateInput->value();
}

}  // namespace glacium
