#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// One slider for each of the driver's three rates. A slider spans its rate's allowed range, is
/// shown only when the level enables that rate, and sets a target the rate eases towards every
/// frame, so a sudden slider movement becomes a smooth change in the model.
class SliderInput : public engine::Component {
 public:
  /// The driver whose rates the sliders set.
  engine::Ref<GlaciumSystem> glaciumSystem;
  /// Snowfall rate slider; may be unassigned.
  engine::Ref<engine::Slider> inputVolumeRateInput;
  /// Ocean melt rate slider; may be unassigned.
  engine::Ref<engine::Slider> meltRateInput;
  /// Surface melt rate slider; may be unassigned.
  engine::Ref<engine::Slider> surfaceMeltRateInput;
  float targetInputVolume = 0.0f;
  float targetMeltRate = 0.0f;
  float targetSurfaceMeltRate = 0.0f;

  /// Listens to the sliders, gives them their ranges and shows the driver's rates.
  void Awake() override;
  /// Again after the level has filled the driver: values, visibility and targets. A rate without
  /// a slider also takes its rate as the target, so the easing holds it still instead of
  /// drawing it to 0.
  void Start() override;
  /// Eases each rate towards its target by the fraction of the gap the frame time gives.
  void Update() override;

  void OnInputVolumeRateChanged();
  void OnMeltRateChanged();
  void OnSurfaceMeltRateChanged();

 private:
  /// One slider with the driver's fields it stands for.
  struct Pair {
    engine::Slider* slider;
    float& rate;
    float min;
    float max;
    bool enabled;
    float& target;
    void (SliderInput::*onChanged)();
  };
  /// The three pairs in their fixed order; needs the driver.
  std::array<Pair, 3> Pairs();
  /// Shows the driver's rate on the slider (if any) and takes it as the target.
  static void ShowRate(Pair& pair);
};

}  // namespace glacium
