#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "simulation/glacium_system.h"
#include "simulation/ice_sheet_view.h"

namespace glacium {

/// Surface meltwater on the sheet of a Greenland level: where the surface melts, water lies on
/// the ice, in ponds where it is flat and in streams where it slopes, and runs off the sheet's
/// edge. How much water shows follows the melt at each block's height: a little melt leaves a
/// few scattered pools, a warm summer covers the low ice with water long before the sheet is
/// gone. Rebuilt after each model step; the water's glints run
/// downhill every frame in between (not with reduced motion).
class MeltwaterView : public IceSheetView {
 public:
  /// Melt, in thickness per unit of time, at which the water shows fully.
  static constexpr float FULL_MELT = 0.4f;
  /// Below this share of full water nothing is drawn.
  static constexpr float LEAST_WETNESS = 0.03f;
  /// Speed of the glints downhill, world units per second (twice it down a fall), and their
  /// spacing.
  static constexpr float FLOW_SPEED = 1.5f;
  static constexpr float GLINT_SPACING = 1.2f;
  /// Seconds between two glints passing one place on a stream and down a fall: a glint is a
  /// flash there, so neither may come round more than three times a second.
  static constexpr float STREAM_GLINT_PERIOD = GLINT_SPACING / FLOW_SPEED;
  static constexpr float FALL_GLINT_PERIOD = GLINT_SPACING / (2.0f * FLOW_SPEED);

  /// One wet stretch of surface, from block centre to block centre (or down the sheet's edge).
  struct Stretch {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    /// 0 to 1: how much of full water it holds.
    float wetness = 0.0f;
    /// Water falling from the sheet's edge rather than lying on its surface.
    bool runOff = false;
    /// Stays with the ice the water lies on, so a pond rides along with it.
    std::uint32_t seed = 0;
    /// The thinner ice of the two ends, which a pond sinks into no further than part of.
    float ice = 0.0f;
  };

  /// Receives the water's mesh.
  engine::Ref<engine::MeshFilter> meshFilter;
  /// Whose surface melt rate and model the water follows.
  engine::Ref<GlaciumSystem> glaciumSystem;

  void Start() override;
  /// Finds the wet stretches of the sheet at the driver's surface melt rate.
  void UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) override;
  /// Rebuilds the mesh at this frame's time.
  void Update() override;

  /// The wet stretches of `iceBlocks` (divide first, up to the calving front) at the surface
  /// melt rate `surfaceMeltRate`, written into `stretches` (cleared first).
  static void FindWater(const std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock,
                        float surfaceMeltRate, std::vector<Stretch>& stretches);
  /// The stretches found at the last model step.
  const std::vector<Stretch>& Stretches() const { return stretches_; }

 private:
  void AddQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
               engine::Color color);
  void AddSurfaceWater(const Stretch& stretch, float time);
  void AddRunOff(const Stretch& stretch, float time);

  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<Stretch> stretches_;
  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Color> colors_;
  std::vector<int> indices_;
};

}  // namespace glacium
