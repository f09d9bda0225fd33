/*
 * Draws the needle as a single quad in a mesh that Start creates once and shares with the mesh
 * filter; Place then refills that mesh.
 */
#include "instruments/probe_marker.h"

namespace glacium {

namespace {

constexpr float HALF_WIDTH = 0.12f;
constexpr engine::Color NEEDLE{0.85f, 0.1f, 0.45f, 1.0f};

}  // namespace

void ProbeMarker::Start() {
  mesh_ = std::make_shared<engine::Mesh>();
  if (meshFilter) meshFilter->SetMesh(mesh_);
}

void ProbeMarker::Place(float x, float bottom, float top) {
  // Before Start there is no mesh, and the call does nothing.
  if (!mesh_) return;
  mesh_->Clear();
  mesh_->SetVertices({{x - HALF_WIDTH, bottom, 0},
                      {x + HALF_WIDTH, bottom, 0},
                      {x - HALF_WIDTH, top, 0},
                      {x + HALF_WIDTH, top, 0}});
  mesh_->SetColors({NEEDLE, NEEDLE, NEEDLE, NEEDLE});
  // Vertices 0 and 1 are the bottom, 2 and 3 the top; the two triangles share the diagonal 1-2 and
  // wind the same way.
  mesh_->SetIndices({0, 1, 2, 2, 1, 3}, engine::Mesh::Topology::TRIANGLES);
}

}  // namespace glacium
