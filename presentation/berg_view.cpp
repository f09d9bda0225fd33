#include "presentation/berg_view.h"

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "presentation/outline_strip.h"
#include "presentation/sheet_front_view.h"
#include "presentation/sheet_outline_view.h"

namespace glacium {

namespace {

constexpr engine::Color ABOVE_SEA{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color UNDER_SEA{0.55f, 0.74f, 0.86f, 0.9f};
// Bergs drawn at once in any level, so the lists never grow in play.
constexpr std::size_t BERG_CAPACITY = 64;

}  // namespace

void BergView::Start() {
  mesh_ = std::make_shared<engine::Mesh>();
  bergs_.reserve(BERG_CAPACITY);
  outline_.reserve(BergShape::OUTLINE_POINTS);
}

void BergView::UpdateView(std::vector<IceBlock>& iceBlocks, const HeightLookup& bedrock) {
  bergs_.clear();
  const std::size_t count = iceBlocks.size();
  std::size_t first = SheetFrontView::CalvingFront(iceBlocks);
  for (std::size_t i = first; i < count; ++i) {
    // A berg breaks off with the blocks behind it, back to the berg before: one piece.
    if (!iceBlocks[i].isBerg && i + 1 < count) continue;
    AddPiece(iceBlocks, first, i, bedrock);
    first = i + 1;
  }
}

void BergView::AddPiece(const std::vector<IceBlock>& iceBlocks, std::size_t first, std::size_t last,
                        const HeightLookup& bedrock) {
  float west = 0.0f;
  float east = 0.0f;
  float volume = 0.0f;
  float width = 0.0f;
  bool floating = false;
  for (std::size_t i = first; i <= last; ++i) {
    const IceBlock& block = iceBlocks[i];
    // An emptied block has melted away.
    if (block.thickness <= 0.0f) continue;
    if (width == 0.0f) west = block.westWall;
    east = block.eastWall;
    volume += block.thickness * (block.eastWall - block.westWall);
    width += block.eastWall - block.westWall;
    floating |= !block.grounded;
  }
  // A piece aground is part of the land again; one with no ice left is gone.
  if (width <= 0.0f || !floating || bergs_.size() == bergs_.capacity()) return;
  IceBlock piece;
  piece.westWall = west;
  piece.eastWall = east;
  piece.center = 0.5f * (west + east);
  piece.thickness = volume / width;
  piece.id = iceBlocks[last].id;
  const std::uint32_t seed = BergShape::Seed(piece, last, iceBlocks.size());
  // Drawn over rock it would look stuck in it; where the water is too shallow it is aground.
  if (std::optional<BergShape::Body> body = BergShape::InWater(piece, seed, bedrock))
    bergs_.push_back({*body, seed});
}

void BergView::Update() {
  if (!mesh_) return;
  vertices_.clear();
  colors_.clear();
  indices_.clear();
  // Held at their resting tilt when the player asked for still pictures.
  const float time = engine::Application::reduceMotion() ? 0.0f : engine::Time::time();
  for (const Berg& berg : bergs_) AddBerg(berg, time);
  mesh_->Clear();
  mesh_->SetVertices(vertices_);
  mesh_->SetColors(colors_);
  mesh_->SetIndices(indices_, engine::Mesh::Topology::TRIANGLES);
  if (meshFilter) meshFilter->SetMesh(mesh_);
}

void BergView::AddBerg(const Berg& berg, float time) {
  BergShape::Outline(berg.body, berg.seed, time, outline_);
  // A fan from the middle of the body: the outline is star-shaped about it.
  engine::Vector2 middle;
  for (const engine::Vector2& p : outline_) middle = middle + p;
  middle = middle * (1.0f / float(outline_.size()));
  const int first = int(vertices_.size());
  vertices_.push_back({middle.x, middle.y, 0.0f});
  colors_.push_back(UNDER_SEA);
  for (const engine::Vector2& p : outline_) {
    vertices_.push_back({p.x, p.y, 0.0f});
    colors_.push_back(p.y >= 0.0f ? ABOVE_SEA : UNDER_SEA);
  }
  const int n = int(outline_.size());
  for (int k = 0; k < n; ++k) {
    indices_.push_back(first);
    indices_.push_back(first + 1 + k);
    indices_.push_back(first + 1 + (k + 1) % n);
  }
  if (engine::Application::highContrast())
    OutlineStrip::Add(outline_, true, SheetOutlineView::WIDTH, SheetOutlineView::INK,
                      {vertices_, colors_, indices_});
}

}  // namespace glacium
