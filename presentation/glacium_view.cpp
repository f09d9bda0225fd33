#include "presentation/glacium_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace glacium {

namespace {

// Room for the grounding lines of any sheet the levels make, so the list never grows in play.
constexpr std::size_t GROUNDING_LINE_CAPACITY = 16;
// A grounding line that moved further than this since the last rebuild jumps instead of easing.
constexpr float GROUNDING_LINE_JUMP = 2.0f;

// Both texture ratios divide by a height that may be 0: the bed at exactly sea level, or a screen
// top at sea level. Such a ratio has no value; the coordinate then takes the deepest colour, -1,
// which is also what grounded ice gets on any other bed.
float FiniteOrDeepest(float v) {
  return std::isfinite(v) ? v : -1.0f;
}

// The base's distance from the bed relative to the bed's height, as a bottom texture coordinate.
float BedRelativeV(float base, float bed) {
  return FiniteOrDeepest(-(std::fabs(base - bed) / bed + 1.0f));
}

float Base(const IceBlock& block) {
  return block.elevation - block.thickness;
}

}  // namespace

void GlaciumView::Start() {
  if (!mesh) CreateMesh();
  if (!meshFilter) {
    engine::Log::Error("GlaciumView {0}: no mesh filter is set; the ice is not drawn",
                       gameObject().name());
  }
}

void GlaciumView::CreateMesh() {
  // The engine's meshes have no "frequently updated" mark: every mesh is read afresh each frame.
  mesh = std::make_shared<engine::Mesh>();
  groundingLines.clear();
  groundingLines.reserve(GROUNDING_LINE_CAPACITY);
  currentLines_.reserve(GROUNDING_LINE_CAPACITY);
  groundingLineBeds_.reserve(GROUNDING_LINE_CAPACITY);
}

void GlaciumView::UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) {
  // The driver may step before this view's first start (a view on an object not yet started).
  if (!mesh) CreateMesh();
  UpdateUVScale();
  const std::size_t bergSegments = ScanSheet(iceBlocks);
  AlignGroundingLines();
  groundingLineBeds_.clear();
  for (float line : groundingLines) groundingLineBeds_.push_back(bedrock(line));

  const std::size_t count = iceBlocks.size();
  const std::size_t segments = count < 2 ? 0 : count - 1;
  // Sized once and written in place: a berg segment has two vertices more than a normal one.
  vertices_.resize(4 * segments + 2 * bergSegments);
  uvs_.resize(vertices_.size());
  indices_.resize(6 * segments);
  Cursor at{vertices_.data(), uvs_.data(), indices_.data(), 0};
  // A block's bed-relative coordinate is the same at both its segment ends, so each is worked
  // out once, in order along the sheet, which the bed lookup is fast at.
  float vJ = count > 0 ? BlockV(iceBlocks[0], bedrock) : 0.0f;
  const bool bergsApart = meshTopology != engine::Mesh::Topology::LINES;
  for (std::size_t j = 0; j < segments; ++j) {
    IceBlock& blockJ = iceBlocks[j];
    IceBlock& blockK = iceBlocks[j + 1];
    const float vK = BlockV(blockK, bedrock);
    if (blockJ.isBerg && bergsApart) {
      AddBergSegment(at, blockJ, blockK);
    } else {
      AddSegment(at, blockJ, blockK, vJ, vK);
    }
    vJ = vK;
  }
  Upload();
}

void GlaciumView::UpdateUVScale() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 topRight =
      camera->ScreenToWorldPoint({float(camera->pixelWidth()), float(camera->pixelHeight()), 0.0f});
  uvScale = -topRight.y;
}

std::size_t GlaciumView::ScanSheet(const std::vector<IceBlock>& iceBlocks) {
  currentLines_.clear();
  std::size_t bergSegments = 0;
  const bool bergsApart = meshTopology != engine::Mesh::Topology::LINES;
  // Every vertex lies between the blocks' centres and between their bases and surfaces, so the
  // mesh's bounds come from this walk rather than from one more over the vertices.
  if (!iceBlocks.empty()) {
    const IceBlock& first = iceBlocks.front();
    sheetBounds_ = {{first.center, Base(first)}, {first.center, first.elevation}};
  }
  for (std::size_t i = 0; i < iceBlocks.size(); ++i) {
    const IceBlock& block = iceBlocks[i];
    sheetBounds_.Encapsulate({block.center, Base(block)});
    sheetBounds_.Encapsulate({block.center, block.elevation});
    if (i + 1 == iceBlocks.size()) break;
    if (block.grounded && iceBlocks[i + 1].OpenToSea()) currentLines_.push_back(block.eastWall);
    bergSegments += block.isBerg && bergsApart;
  }
  return bergSegments;
}

void GlaciumView::AlignGroundingLines() {
  const std::size_t n = currentLines_.size();
  if (groundingLines.size() < n) {
    groundingLines.insert(groundingLines.end(), currentLines_.begin() + groundingLines.size(),
                          currentLines_.end());
  } else if (groundingLines.size() > n) {
    // The entries from n - 1 go, so of three lines losing one the first and last stay.
    auto first = groundingLines.begin() + (n > 0 ? n - 1 : 0);
    groundingLines.erase(first, first + (groundingLines.size() - n));
  }
  // The rebuild runs inside the fixed step, so lines ease by one step's share.
  const float t = std::clamp(engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
  for (std::size_t k = 0; k < n; ++k) {
    float& line = groundingLines[k];
    if (std::fabs(line - currentLines_[k]) > GROUNDING_LINE_JUMP) line = currentLines_[k];
    line = line + (currentLines_[k] - line) * t;
  }
}

float GlaciumView::BlockV(const IceBlock& block, const HeightLookup& bedrock) const {
  return BedRelativeV(Base(block), ReferenceBed(block, bedrock(block.center)));
}

float GlaciumView::ReferenceBed(const IceBlock& block, float bedUnderCenter) const {
  if (!block.OpenToSea()) return bedUnderCenter;
  // Floating ice takes the bed at a grounding line behind it where that lies below its base;
  // the last line that qualifies decides.
  float bed = bedUnderCenter;
  const float base = Base(block);
  for (std::size_t k = 0; k < groundingLines.size(); ++k) {
    if (block.center > groundingLines[k] && groundingLineBeds_[k] < base) {
      bed = groundingLineBeds_[k];
    }
  }
  return bed;
}

float GlaciumView::BergBottomV(float thickness) const {
  return std::max(-1.0f, FiniteOrDeepest(thickness / uvScale));
}

void GlaciumView::AddBergSegment(Cursor& at, const IceBlock& j, const IceBlock& k) const {
  const int e = at.first;
  const float bottomJ = BergBottomV(j.thickness);
  const float bottomK = BergBottomV(k.thickness);
  at.vertex[0] = {j.center, j.elevation, 0.0f};
  at.vertex[1] = {k.westWall, (j.elevation + k.elevation) * 0.5f, 0.0f};
  at.vertex[2] = {k.center, k.elevation, 0.0f};
  at.vertex[3] = {j.center, Base(j), 0.0f};
  at.vertex[4] = {k.westWall, Base(k), 0.0f};
  at.vertex[5] = {k.center, Base(k), 0.0f};
  at.uv[0] = {0.0f, 0.0f};
  at.uv[1] = {0.5f, 0.0f};
  at.uv[2] = {1.0f, 0.0f};
  at.uv[3] = {0.0f, bottomJ};
  at.uv[4] = {0.5f, bottomK};
  at.uv[5] = {1.0f, bottomK};
  // Both triangles repeat a vertex: nothing is filled, so the berg stands apart from the ice
  // seawards of it.
  at.index[0] = e;
  at.index[1] = e + 3;
  at.index[2] = e;
  at.index[3] = e + 5;
  at.index[4] = e + 2;
  at.index[5] = e + 5;
  at.vertex += 6;
  at.uv += 6;
  at.index += 6;
  at.first += 6;
}

void GlaciumView::AddSegment(Cursor& at, IceBlock& j, IceBlock& k, float blockVJ, float blockVK) {
  const int e = at.first;
  const float baseJ = Base(j);
  const float baseK = Base(k);
  // The stored bounds only rise, so a side never turns deeper again while its block lives.
  const float vj = std::max(j.minimumUV2, blockVJ);
  const float vk = std::max(k.minimumUV1, blockVK);
  j.minimumUV2 = std::clamp(vj, -1.0f, 1.0f);
  k.minimumUV1 = std::clamp(vk, -1.0f, 1.0f);
  at.vertex[0] = {j.center, j.elevation, 0.0f};
  at.vertex[1] = {k.center, k.elevation, 0.0f};
  at.vertex[2] = {j.center, baseJ, 0.0f};
  at.vertex[3] = {k.center, baseK, 0.0f};
  at.uv[0] = {0.0f, 0.0f};
  at.uv[1] = {1.0f, 0.0f};
  at.uv[2] = {0.0f, vj};
  at.uv[3] = {1.0f, vk};
  at.index[0] = e;
  at.index[1] = e + 1;
  at.index[2] = e + 2;
  at.index[3] = e + 2;
  at.index[4] = e + 1;
  at.index[5] = e + 3;
  at.vertex += 4;
  at.uv += 4;
  at.index += 6;
  at.first += 4;
}

void GlaciumView::Upload() {
  // The three exchanges replace every list the mesh draws from (it has no vertex colours).
  mesh->SwapVertices(vertices_, sheetBounds_);
  mesh->SwapIndices(indices_, meshTopology);
  mesh->SwapUVs(uvs_);
  if (meshFilter) meshFilter->SetMesh(mesh);
}

}  // namespace glacium
