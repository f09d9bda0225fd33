#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "presentation/berg_shape.h"
#include "simulation/ice_sheet_view.h"

namespace glacium {

/// Draws the ice beyond the calving front as icebergs, each of its own outline (see
/// `BergShape`): every berg block with the blocks it broke off with, white above the sea and
/// blue-grey under it, kept in the water where the bed rises under it. The driver hands it the
/// blocks after each model step; the bergs rock and bob every frame in between (not with reduced
/// motion), outlined in the high-contrast look.
class BergView : public IceSheetView {
 public:
  /// Receives the bergs' mesh.
  engine::Ref<engine::MeshFilter> meshFilter;

  void Start() override;
  /// Keeps the place, size and seed of each floating piece that still has ice in it and water
  /// under it.
  void UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) override;
  /// Rebuilds the mesh at this frame's time.
  void Update() override;
  /// Bergs kept at the last model step.
  std::size_t BergCount() const { return bergs_.size(); }

 private:
  struct Berg {
    BergShape::Body body;
    std::uint32_t seed;
  };
  /// One piece of the blocks `first` to `last`, if it still floats and has ice.
  void AddPiece(const std::vector<IceBlock>& iceBlocks, std::size_t first, std::size_t last,
                const HeightLookup& bedrock);
  void AddBerg(const Berg& berg, float time);

  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<Berg> bergs_;
  std::vector<engine::Vector2> outline_;
  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Color> colors_;
  std::vector<int> indices_;
};

}  // namespace glacium
