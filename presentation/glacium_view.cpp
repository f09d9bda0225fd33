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
  vertices_.clear();
  indices_.clear();
  uvs_.clear();
  UpdateUVScale();
  UpdateGroundingLines(iceBlocks);
  groundingLineBeds_.clear();
  for (float line : groundingLines) groundingLineBeds_.push_back(bedrock(line));

  const std::size_t count = iceBlocks.size();
  // Each block's bed is looked up once, in order along the sheet, which the lookup is fast at.
  float bedJ = count > 0 ? bedrock(iceBlocks[0].center) : 0.0f;
  for (std::size_t j = 0; j + 1 < count; ++j) {
    IceBlock& blockJ = iceBlocks[j];
    IceBlock& blockK = iceBlocks[j + 1];
    float bedK = bedrock(blockK.center);
    if (blockJ.isBerg && meshTopology != engine::Mesh::Topology::LINES) {
      AddBergSegment(blockJ, blockK);
    } else {
      AddSegment(blockJ, blockK, ReferenceBed(blockJ, bedJ), ReferenceBed(blockK, bedK));
    }
    bedJ = bedK;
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

void GlaciumView::UpdateGroundingLines(const std::vector<IceBlock>& iceBlocks) {
  currentLines_.clear();
  for (std::size_t i = 0; i + 1 < iceBlocks.size(); ++i) {
    if (iceBlocks[i].grounded && !iceBlocks[i + 1].grounded) {
      currentLines_.push_back(iceBlocks[i].eastWall);
    }
  }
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

float GlaciumView::ReferenceBed(const IceBlock& block, float bedUnderCenter) const {
  if (block.grounded) return bedUnderCenter;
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

void GlaciumView::AddBergSegment(const IceBlock& j, const IceBlock& k) {
  const int e = int(vertices_.size());
  vertices_.push_back({j.center, j.elevation, 0.0f});
  vertices_.push_back({k.westWall, (j.elevation + k.elevation) * 0.5f, 0.0f});
  vertices_.push_back({k.center, k.elevation, 0.0f});
  vertices_.push_back({j.center, Base(j), 0.0f});
  vertices_.push_back({k.westWall, Base(k), 0.0f});
  vertices_.push_back({k.center, Base(k), 0.0f});
  // Both triangles repeat a vertex: nothing is filled, so the berg stands apart from the ice
  // seawards of it.
  indices_.insert(indices_.end(), {e, e + 3, e, e + 5, e + 2, e + 5});
  const float bottomJ = BergBottomV(j.thickness);
  const float bottomK = BergBottomV(k.thickness);
  uvs_.insert(uvs_.end(), {{0.0f, 0.0f},
                           {0.5f, 0.0f},
                           {1.0f, 0.0f},
                           {0.0f, bottomJ},
                           {0.5f, bottomK},
                           {1.0f, bottomK}});
}

void GlaciumView::AddSegment(IceBlock& j, IceBlock& k, float bedJ, float bedK) {
  const int e = int(vertices_.size());
  const float baseJ = Base(j);
  const float baseK = Base(k);
  vertices_.push_back({j.center, j.elevation, 0.0f});
  vertices_.push_back({k.center, k.elevation, 0.0f});
  vertices_.push_back({j.center, baseJ, 0.0f});
  vertices_.push_back({k.center, baseK, 0.0f});
  indices_.insert(indices_.end(), {e, e + 1, e + 2, e + 2, e + 1, e + 3});
  // The stored bounds only rise, so a side never turns deeper again while its block lives.
  const float vj = std::max(j.minimumUV2, BedRelativeV(baseJ, bedJ));
  const float vk = std::max(k.minimumUV1, BedRelativeV(baseK, bedK));
  j.minimumUV2 = std::clamp(vj, -1.0f, 1.0f);
  k.minimumUV1 = std::clamp(vk, -1.0f, 1.0f);
  uvs_.insert(uvs_.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, vj}, {1.0f, vk}});
}

void GlaciumView::Upload() {
  mesh->Clear();
  mesh->SetVertices(vertices_);
  mesh->SetIndices(indices_, meshTopology);
  mesh->SetUVs(uvs_);
  if (meshFilter) meshFilter->SetMesh(mesh);
}

}  // namespace glacium
