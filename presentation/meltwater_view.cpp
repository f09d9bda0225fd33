#include "presentation/meltwater_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "presentation/berg_shape.h"
#include "presentation/sheet_front_view.h"

namespace glacium {

namespace {

constexpr engine::Color WATER{0.22f, 0.55f, 0.9f, 0.9f};
constexpr engine::Color POND{0.15f, 0.45f, 0.85f, 0.95f};
constexpr engine::Color GLINT{0.85f, 0.95f, 1.0f, 0.95f};
// Slopes gentler than this hold ponds; steeper ones carry streams.
constexpr float POND_SLOPE = 0.06f;
// Depth of water at full wetness, a pond's into the ice and a stream's over it, and the fall's
// width.
constexpr float POND_DEPTH = 0.45f;
// Share of the ice's thickness a pond may sink into.
constexpr float POND_SHARE = 0.4f;
constexpr float STREAM_DEPTH = 0.4f;
constexpr float RUN_OFF_WIDTH = 0.6f;
// How far into the ice the water is drawn, so it covers the surface line it lies on.
constexpr float SOAK = 0.03f;
constexpr float GLINT_LENGTH = 0.3f;
// Stretches drawn at once, so the lists never grow in play.
constexpr std::size_t STRETCH_CAPACITY = 512;

float Wetness(const IceBlock& block, float surfaceMeltRate) {
  return std::clamp(block.SurfaceMelt(surfaceMeltRate) / MeltwaterView::FULL_MELT, 0.0f, 1.0f);
}

/// A number in 0 ... 1 from the seed, the same every time.
float Noise(std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u + 0x7F4A7C15u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return float(h & 0xFFFFFFu) / float(0xFFFFFF);
}

}  // namespace

void MeltwaterView::Start() {
  mesh_ = std::make_shared<engine::Mesh>();
  stretches_.reserve(STRETCH_CAPACITY);
}

void MeltwaterView::UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) {
  stretches_.clear();
  // Only the Greenland model melts the surface.
  if (!glaciumSystem || !glaciumSystem->greenlandMode) return;
  const float rate = glaciumSystem->enableSurfaceMeltRate ? glaciumSystem->currentSurfaceMeltRate
                                                          : glaciumSystem->minSurfaceMeltRate;
  FindWater(iceBlocks, bedrock, rate, stretches_);
}

void MeltwaterView::FindWater(const std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock,
                              float surfaceMeltRate, std::vector<Stretch>& stretches) {
  stretches.clear();
  const std::size_t front = SheetFrontView::CalvingFront(iceBlocks);
  for (std::size_t j = 0; j < front && stretches.size() < STRETCH_CAPACITY; ++j) {
    const IceBlock& a = iceBlocks[j];
    if (a.thickness <= 0.0f) continue;
    const float wetA = Wetness(a, surfaceMeltRate);
    const bool edge = j + 1 == front || iceBlocks[j + 1].thickness <= 0.0f;
    if (edge) {
      // The sheet ends here: what melted on it runs off its edge to the ground or the sea.
      if (wetA < LEAST_WETNESS) continue;
      const float foot = std::max(bedrock(a.eastWall), 0.0f);
      if (a.elevation > foot)
        stretches.push_back(
            {a.eastWall, a.elevation, a.eastWall, foot, wetA, true, 0, a.thickness});
      continue;
    }
    const IceBlock& b = iceBlocks[j + 1];
    const float wet = 0.5f * (wetA + Wetness(b, surfaceMeltRate));
    const std::uint32_t seed = BergShape::Seed(a, j, iceBlocks.size());
    // Water covers more of the surface the more it melts: first scattered pools, then all of it.
    if (wet >= LEAST_WETNESS && Noise(seed) < 2.0f * wet)
      stretches.push_back({a.center, a.elevation, b.center, b.elevation, wet, false, seed,
                           std::min(a.thickness, b.thickness)});
  }
}

void MeltwaterView::Update() {
  if (!mesh_) return;
  vertices_.clear();
  colors_.clear();
  indices_.clear();
  const float time = engine::Application::reduceMotion() ? 0.0f : engine::Time::time();
  for (const Stretch& stretch : stretches_) {
    if (stretch.runOff) {
      AddRunOff(stretch, time);
    } else {
      AddSurfaceWater(stretch, time);
    }
  }
  mesh_->Clear();
  mesh_->SetVertices(vertices_);
  mesh_->SetColors(colors_);
  mesh_->SetIndices(indices_, engine::Mesh::Topology::TRIANGLES);
  if (meshFilter) meshFilter->SetMesh(mesh_);
}

void MeltwaterView::AddQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                            engine::Vector3 d, engine::Color color) {
  const int first = int(vertices_.size());
  for (const engine::Vector3& v : {a, b, c, d}) {
    vertices_.push_back(v);
    colors_.push_back(color);
  }
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
}

void MeltwaterView::AddSurfaceWater(const Stretch& s, float time) {
  const float width = s.x1 - s.x0;
  if (width <= 0.0f) return;
  const float slope = std::fabs(s.y1 - s.y0) / width;
  const bool pond = slope < POND_SLOPE;
  if (pond) {
    // A pond fills a hollow in the ice: a lens of water whose top is the surface.
    const float depth = std::min(POND_DEPTH * std::sqrt(s.wetness), POND_SHARE * s.ice);
    AddQuad({s.x0, s.y0 - depth, 0}, {s.x1, s.y1 - depth, 0}, {s.x1, s.y1 + SOAK, 0},
            {s.x0, s.y0 + SOAK, 0}, POND);
    return;
  }
  const float depth = STREAM_DEPTH * std::sqrt(s.wetness);
  AddQuad({s.x0, s.y0 - SOAK, 0}, {s.x1, s.y1 - SOAK, 0}, {s.x1, s.y1 + depth, 0},
          {s.x0, s.y0 + depth, 0}, WATER);
  // Glints ride the stream downhill, spaced along x from a fixed origin so neighbours line up.
  const float downhill = s.y1 < s.y0 ? 1.0f : -1.0f;
  const float phase = std::fmod(FLOW_SPEED * time * downhill, GLINT_SPACING);
  for (float g = std::floor(s.x0 / GLINT_SPACING) * GLINT_SPACING + phase; g < s.x1;
       g += GLINT_SPACING) {
    const float from = std::max(g, s.x0);
    const float to = std::min(g + GLINT_LENGTH, s.x1);
    if (to <= from) continue;
    auto at = [&](float x) { return s.y0 + (s.y1 - s.y0) * (x - s.x0) / width; };
    AddQuad({from, at(from) + 0.3f * depth, 0}, {to, at(to) + 0.3f * depth, 0},
            {to, at(to) + 0.7f * depth, 0}, {from, at(from) + 0.7f * depth, 0}, GLINT);
  }
}

void MeltwaterView::AddRunOff(const Stretch& s, float time) {
  const float half = 0.5f * RUN_OFF_WIDTH * std::sqrt(s.wetness);
  AddQuad({s.x0 - half, s.y1, 0}, {s.x0 + half, s.y1, 0}, {s.x0 + half, s.y0 + SOAK, 0},
          {s.x0 - half, s.y0 + SOAK, 0}, WATER);
  const float height = s.y0 - s.y1;
  const float phase = std::fmod(FLOW_SPEED * 2.0f * time, GLINT_SPACING);
  for (float g = phase; g < height; g += GLINT_SPACING) {
    const float top = s.y0 - g;
    const float bottom = std::max(top - GLINT_LENGTH, s.y1);
    AddQuad({s.x0 - 0.4f * half, bottom, 0}, {s.x0 + 0.4f * half, bottom, 0},
            {s.x0 + 0.4f * half, top, 0}, {s.x0 - 0.4f * half, top, 0}, GLINT);
  }
}

}  // namespace glacium
