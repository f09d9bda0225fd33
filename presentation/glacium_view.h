#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "simulation/ice_sheet_view.h"

namespace glacium {

/// The side view of the ice: a mesh whose outline runs along the ice surface and the ice base
/// from block centre to block centre. The bottom texture coordinate says how far the base lies
/// from the bed, relative to the bed's height; floating ice refers to the bed at a smoothed
/// grounding line behind it. Rebuilt by the driver after every model step.
class GlaciumView : public IceSheetView {
 public:
  /// Receives the rebuilt mesh.
  engine::Ref<engine::MeshFilter> meshFilter;
  /// How the index list is drawn; under lines a berg segment is built like any other.
  engine::Mesh::Topology meshTopology = engine::Mesh::Topology::TRIANGLES;
  /// Minus the world height of the screen's top edge, set at every rebuild. Without a camera the
  /// last value stays; before any camera it is -1, which gives berg bases the deepest colour.
  float uvScale = -1.0f;
  /// The one mesh this view refills; made at the first start.
  std::shared_ptr<engine::Mesh> mesh;
  /// Smoothed x of the grounding lines, from the divide seawards; kept between rebuilds.
  std::vector<float> groundingLines;

  /// First start: makes the mesh and the empty grounding-line list.
  void Start() override;
  /// Rebuilds the mesh from the blocks and writes their texture bounds.
  void UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) override;

 private:
  /// Where the next segment's vertices, texture coordinates and indices go.
  struct Cursor {
    engine::Vector3* vertex;
    engine::Vector2* uv;
    int* index;
    int first;  // index of the next vertex
  };

  void CreateMesh();
  void UpdateUVScale();
  /// Finds the current grounding lines; returns how many segments start at a berg.
  std::size_t ScanSheet(const std::vector<IceBlock>& iceBlocks);
  void AlignGroundingLines();
  /// The bottom texture coordinate of `block` before its stored bounds apply.
  float BlockV(const IceBlock& block, const HeightLookup& bedrock) const;
  /// The bed height the base of `block` is measured against.
  float ReferenceBed(const IceBlock& block, float bedUnderCenter) const;
  /// The bottom texture coordinate of a berg segment end of thickness `thickness`.
  float BergBottomV(float thickness) const;
  void AddBergSegment(Cursor& at, const IceBlock& j, const IceBlock& k) const;
  /// A segment whose ends have the bottom coordinates `blockVJ` and `blockVK` before the bounds.
  static void AddSegment(Cursor& at, IceBlock& j, IceBlock& k, float blockVJ, float blockVK);
  void Upload();

  // Working lists, kept so a warm rebuild allocates nothing. The mesh lists are exchanged with the
  // mesh's own at every rebuild, so each is one of two buffers that take turns.
  std::vector<float> currentLines_;
  engine::Bounds sheetBounds_;
  std::vector<float> groundingLineBeds_;
  std::vector<engine::Vector3> vertices_;
  std::vector<int> indices_;
  std::vector<engine::Vector2> uvs_;
};

}  // namespace glacium
