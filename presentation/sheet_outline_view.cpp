/*
 * Draws contour lines round the ice, along the bed and on open water when high contrast is on.
 * Each update empties the shared vertex, colour and index lists, lets the three Add methods append
 * their strips to them, and uploads the result as one mesh. `Start` must have made that mesh
 * first; until then updates do nothing.
 */
#include "presentation/sheet_outline_view.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "presentation/outline_strip.h"
#include "presentation/sheet_front_view.h"

namespace glacium {

void SheetOutlineView::Start() {
  mesh_ = std::make_shared<engine::Mesh>();
}

void SheetOutlineView::UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) {
  if (!mesh_) return;
  vertices_.clear();
  colors_.clear();
  indices_.clear();
  if (engine::Application::highContrast()) {
    AddBed(iceBlocks, bedrock);
    AddSeaSurface(iceBlocks, bedrock);
    AddSheet(iceBlocks, SheetFrontView::CalvingFront(iceBlocks));
  }
  // Runs with high contrast off too: the empty lists then wipe lines drawn earlier.
  Upload();
}

void SheetOutlineView::AddSheet(const std::vector<IceBlock>& iceBlocks, std::size_t front) {
  // Each run of blocks with ice is one outline: along the surface seawards, down the front and
  // back along the base, as the ice mesh joins block centres.
  std::size_t i = 0;
  while (i < front) {
    // Blocks without ice split the outline: with ice in blocks 0 to 2 and 4 but not 3, two loops
    // are drawn.
    if (iceBlocks[i].thickness <= 0.0f) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < front && iceBlocks[end].thickness > 0.0f) ++end;
    points_.clear();
    for (std::size_t k = i; k < end; ++k)
      points_.push_back({iceBlocks[k].center, iceBlocks[k].elevation});
    // Tests before it decrements, so the unsigned index visits `end - 1` down to `i` and stops
    // correctly even when `i` is 0.
    for (std::size_t k = end; k-- > i;)
      points_.push_back({iceBlocks[k].center, iceBlocks[k].elevation - iceBlocks[k].thickness});
    OutlineStrip::Add(points_, true, WIDTH, INK, {vertices_, colors_, indices_});
    i = end;
  }
}

void SheetOutlineView::AddBed(const std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) {
  // Never below zero, so the bed is drawn past the divide even without ice.
  const float last = iceBlocks.empty() ? 0.0f : std::max(iceBlocks.back().eastWall, 0.0f);
  points_.clear();
  for (float x = -BED_BEFORE_DIVIDE; x <= last + BED_PAST_SHEET; x += BED_STEP)
    points_.push_back({x, bedrock(x)});
  OutlineStrip::Add(points_, false, WIDTH, INK, {vertices_, colors_, indices_});
}

void SheetOutlineView::AddSeaSurface(const std::vector<IceBlock>& iceBlocks,
                                     const HeightLookup& bedrock) {
  // Open water only: where ice lies at the surface, its own outline marks the edge.
  const float last = iceBlocks.empty() ? 0.0f : std::max(iceBlocks.back().eastWall, 0.0f);
  // Only moves forward, as `x` rises and the blocks lie in order, so the blocks are walked once.
  std::size_t next = 0;
  float start = 0.0f;
  bool open = false;
  for (float x = -BED_BEFORE_DIVIDE; x <= last + BED_PAST_SHEET; x += BED_STEP) {
    while (next < iceBlocks.size() && iceBlocks[next].eastWall < x) ++next;
    const bool underIce = next < iceBlocks.size() && iceBlocks[next].westWall <= x &&
                          iceBlocks[next].thickness > 0.0f;
    // Sea level is height 0, so water needs a bed below it.
    const bool water = bedrock(x) < 0.0f && !underIce;
    if (water && !open) start = x;
    // This sample is already dry or under ice, so the stretch ends one step back: with a step of
    // 2, water at 10, 12 and 14 but not 16 gives a line from 10 to 14.
    if (!water && open)
      OutlineStrip::AddSegment({start, 0.0f}, {x - BED_STEP, 0.0f}, WIDTH, INK,
                               {vertices_, colors_, indices_});
    open = water;
  }
  // Water that reaches the last sample never meets an end in the loop, so it is closed here at the
  // range's limit.
  if (open)
    OutlineStrip::AddSegment({start, 0.0f}, {last + BED_PAST_SHEET, 0.0f}, WIDTH, INK,
                             {vertices_, colors_, indices_});
}

void SheetOutlineView::Upload() {
  mesh_->Clear();
  mesh_->SetVertices(vertices_);
  mesh_->SetColors(colors_);
  mesh_->SetIndices(indices_, engine::Mesh::Topology::TRIANGLES);
  if (meshFilter) meshFilter->SetMesh(mesh_);
}

}  // namespace glacium
