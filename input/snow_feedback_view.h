#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// Shows the snowfall: an ambient emitter whose density follows the driver's snowfall rate, and
/// an extra emitter the screen-quarter input switches on while the player makes it snow.
class SnowFeedbackView : public engine::Component {
 public:
  /// Snowfall rate at which the ambient snow is at its densest. Kept above the sliders' range on
  /// purpose: only the open-ended screen input can bring the snow all the way up.
  static constexpr float MAX_INPUT_VOLUME_RATE = 40.0f;

  /// Source of the snowfall rate; unassigned, the view does nothing each frame.
  engine::Ref<GlaciumSystem> glaciumSystem;
  /// The ambient snowfall.
  engine::Ref<engine::ParticleSystem> backgroundSnow;
  /// The extra snowfall shown while the player makes it snow.
  engine::Ref<engine::ParticleSystem> inputSnow;
  /// Ambient particles per second at or below the driver's lowest snowfall rate.
  float restEmmissionRate = 0.0f;
  /// Ambient particles per second at or above `MAX_INPUT_VOLUME_RATE`.
  float maxEmmissionRate = 0.0f;

  /// Sets the ambient emission from the driver's snowfall rate.
  void Update() override;
  /// Switches the extra snowfall on.
  void OnStartInput();
  /// Switches the extra snowfall off; flakes already falling live out their lifetime.
  void OnEndInput();
  /// Particles per second the ambient snow gets at this snowfall rate.
  float EmissionFor(float inputVolumeRate) const;
};

}  // namespace glacium
