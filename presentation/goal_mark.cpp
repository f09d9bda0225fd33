/*
 * Turns a level goal into flags at the ends of its band. Show keeps the band's given ends as x
 * positions, and Update rebuilds one mesh from them each time it runs, sampling ice and bedrock
 * afresh so the poles follow the changing sheet. Nothing is drawn until Start has made the mesh
 * and a system is set.
 */
#include "presentation/goal_mark.h"

#include <algorithm>

#include "engine/platform/application.h"

#include "simulation/sheet_measures.h"

namespace glacium {

namespace {

constexpr engine::Color POLE{0.15f, 0.3f, 0.15f, 1.0f};
// Green, apart from the orange grounding-line pennant it is often seen beside.
constexpr engine::Color FLAG{0.25f, 0.8f, 0.3f, 1.0f};
constexpr float POLE_HALF_WIDTH = 0.08f;
// World units above the ice (or the sea), and the square flag's side.
constexpr float POLE_ABOVE_ICE = 3.5f;
constexpr float FLAG_SIDE = 1.2f;
// The high-contrast look: a white pole on a black edge, seen on the sky and on a deep sea alike.
constexpr engine::Color CONTRAST_POLE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color CONTRAST_EDGE{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float CONTRAST_EDGE_WIDTH = 0.1f;

}  // namespace

void GoalMark::Show(const std::optional<LevelGoal>& goal) {
  places_.clear();
  if (!goal || !goal->MarksPlaces()) return;
  // A band open on one side has only one end, so it gets a single flag.
  for (const std::optional<float>& end : {goal->min, goal->max})
    if (end) places_.push_back(*end);
}

void GoalMark::Start() {
  mesh_ = std::make_shared<engine::Mesh>();
}

void GoalMark::AddQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                       engine::Color color) {
  const int first = int(vertices_.size());
  for (engine::Vector3 v : {a, b, c, d}) {
    vertices_.push_back(v);
    colors_.push_back(color);
  }
  // The two triangles share the edge b-c, so corners must come row by row (bottom left, bottom
  // right, top left, top right), not around the outline.
  for (int i : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + i);
}

void GoalMark::Update() {
  if (!mesh_ || !system) return;
  vertices_.clear();
  colors_.clear();
  indices_.clear();
  for (float x : places_) {
    float surface = 0.0f;
    if (auto reading = SheetMeasures::Probe(system->iceBlocks, x)) surface = reading->surface;
    // Sea level is y = 0. Ice at 2 puts the top at 5.5; no ice, or ice below the sea, puts it at
    // 3.5.
    const float top = std::max(surface, 0.0f) + POLE_ABOVE_ICE;
    const float bed = system->Bedrock(x);
    if (engine::Application::highContrast()) {
      const float e = CONTRAST_EDGE_WIDTH;
      const float half = POLE_HALF_WIDTH + e;
      AddQuad({x - half - e, bed, 0}, {x + half + e, bed, 0}, {x - half - e, top + e, 0},
              {x + half + e, top + e, 0}, CONTRAST_EDGE);
      AddQuad({x - half, bed, 0}, {x + half, bed, 0}, {x - half, top, 0}, {x + half, top, 0},
              CONTRAST_POLE);
      AddQuad({x, top - FLAG_SIDE - e, 0}, {x + FLAG_SIDE + e, top - FLAG_SIDE - e, 0},
              {x, top + e, 0}, {x + FLAG_SIDE + e, top + e, 0}, CONTRAST_EDGE);
      // Starts at x + 0.18 rather than x, leaving a black strip between pole and flag.
      AddQuad({x + half, top - FLAG_SIDE, 0}, {x + FLAG_SIDE, top - FLAG_SIDE, 0},
              {x + half, top, 0}, {x + FLAG_SIDE, top, 0}, FLAG);
      continue;
    }
    AddQuad({x - POLE_HALF_WIDTH, bed, 0}, {x + POLE_HALF_WIDTH, bed, 0},
            {x - POLE_HALF_WIDTH, top, 0}, {x + POLE_HALF_WIDTH, top, 0}, POLE);
    AddQuad({x, top - FLAG_SIDE, 0}, {x + FLAG_SIDE, top - FLAG_SIDE, 0}, {x, top, 0},
            {x + FLAG_SIDE, top, 0}, FLAG);
  }
  // The mesh is refilled even with no places, which removes flags drawn earlier.
  mesh_->Clear();
  mesh_->SetVertices(vertices_);
  mesh_->SetColors(colors_);
  mesh_->SetIndices(indices_, engine::Mesh::Topology::TRIANGLES);
  if (meshFilter) meshFilter->SetMesh(mesh_);
}

}  // namespace glacium
