#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "simulation/ice_sheet_view.h"

namespace glacium {

/// The high-contrast look's outlines in the side view: round the ice sheet and its shelf up to
/// the calving front, along the top of the bed, and along the open sea's surface. Drawn only
/// while the engine's high-contrast switch is on; rebuilt by the driver after every model step.
class SheetOutlineView : public IceSheetView {
 public:
  /// Line width in world units: about three pixels at the level's zoom.
  static constexpr float WIDTH = 0.14f;
  static constexpr engine::Color INK{0.0f, 0.0f, 0.0f, 1.0f};
  /// The bed's line starts this far landward of the divide, where the view can reach.
  static constexpr float BED_BEFORE_DIVIDE = 20.0f;
  /// And reaches this far past the last block, to the right edge of any view.
  static constexpr float BED_PAST_SHEET = 80.0f;
  /// Spacing of the bed line's points along x.
  static constexpr float BED_STEP = 0.5f;

  /// Receives the outlines' mesh.
  engine::Ref<engine::MeshFilter> meshFilter;

  void Start() override;
  void UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) override;

 private:
  void AddSheet(const std::vector<IceBlock>& iceBlocks, std::size_t front);
  void AddBed(const std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock);
  void AddSeaSurface(const std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock);
  void Upload();

  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<engine::Vector2> points_;
  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Color> colors_;
  std::vector<int> indices_;
};

}  // namespace glacium
