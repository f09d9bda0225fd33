/*
 * Draws a pennant on a pole that glides after the sheet's grounding line. Each Update finds the
 * line, eases shownX_ towards it, measures ice and bed at that eased position, and has Redraw
 * rebuild the mesh. An empty shownX_ is the hidden state, which Redraw turns into an empty mesh.
 */
#include "presentation/grounding_line_marker.h"

#include <algorithm>

#include "engine/core/time.h"
#include "simulation/sheet_measures.h"

namespace glacium {

namespace {

constexpr engine::Color POLE{0.2f, 0.2f, 0.25f, 1.0f};
constexpr engine::Color FLAG{0.95f, 0.35f, 0.15f, 1.0f};
constexpr float POLE_HALF_WIDTH = 0.1f;
// How far the pole stands above the ice, and the flag's size, in world units.
constexpr float POLE_ABOVE_ICE = 2.5f;
constexpr float FLAG_HEIGHT = 1.4f;

}  // namespace

float GroundingLineMarker::Ease(float shown, float target, float deltaTime) {
  // The clamp prevents overshoot on long frames: 0.1 s covers 30% of the gap, and a third of a
  // second or more lands on the target.
  return shown + (target - shown) * std::clamp(EASE_RATE * deltaTime, 0.0f, 1.0f);
}

void GroundingLineMarker::Start() {
  mesh_ = std::make_shared<engine::Mesh>();
}

void GroundingLineMarker::Update() {
  if (!mesh_ || !system) return;
  std::optional<float> target = SheetMeasures::GroundingLineX(system->iceBlocks);
  if (!target) {
    // Forgetting the position makes the next grounding line appear in place instead of sliding in
    // from the old one.
    shownX_.reset();
    Redraw(0.0f, 0.0f);
    return;
  }
  // A new grounding line is marked where it is; a moving one is followed smoothly.
  shownX_ = shownX_ ? Ease(*shownX_, *target, engine::Time::deltaTime()) : *target;
  float surface = 0.0f;
  // Probed at the eased position, not the target, so the pole fits the ice it is passing over.
  if (auto reading = SheetMeasures::Probe(system->iceBlocks, *shownX_)) surface = reading->surface;
  topY_ = std::max(surface, 0.0f) + POLE_ABOVE_ICE;
  Redraw(system->Bedrock(*shownX_), topY_);
}

void GroundingLineMarker::Redraw(float bed, float top) {
  vertices_.clear();
  colors_.clear();
  indices_.clear();
  if (shownX_) {
    const float x = *shownX_;
    // The pennant passes one point as both b and d, so its second triangle has no area and a
    // pointed flag remains.
    auto quad = [this](engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                       engine::Color color) {
      int first = int(vertices_.size());
      for (engine::Vector3 v : {a, b, c, d}) {
        vertices_.push_back(v);
        colors_.push_back(color);
      }
      for (int i : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + i);
    };
    quad({x - POLE_HALF_WIDTH, bed, 0}, {x + POLE_HALF_WIDTH, bed, 0},
         {x - POLE_HALF_WIDTH, top, 0}, {x + POLE_HALF_WIDTH, top, 0}, POLE);
    // A pennant pointing out to sea.
    quad({x, top - FLAG_HEIGHT, 0}, {x + FLAG_LENGTH, top - 0.5f * FLAG_HEIGHT, 0}, {x, top, 0},
         {x + FLAG_LENGTH, top - 0.5f * FLAG_HEIGHT, 0}, FLAG);
  }
  mesh_->Clear();
  mesh_->SetVertices(vertices_);
  mesh_->SetColors(colors_);
  mesh_->SetIndices(indices_, engine::Mesh::Topology::TRIANGLES);
  if (meshFilter) meshFilter->SetMesh(mesh_);
}

}  // namespace glacium
