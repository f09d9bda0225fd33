#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/affine_2d.h"
#include "engine/render/geometry_batch.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_view.h"

namespace engine {

namespace {

// Texture coordinates outside 0..1 repeat the picture, but SDL 2 refuses a whole draw that has
// any. The mesh is shifted by the whole numbers that bring its smallest u and v into [0, 1): exact
// for coordinates that span at most one unit (the ice runs v from -1 at the base to 0 at the
// surface), and a mesh already inside 0..1 is left as it is.
Vector2 RepeatShift(const std::vector<Vector2>& uvs) {
  if (uvs.empty()) return {};
  // Taken from the smallest value: a coordinate a hair above the range (ice as thin as nothing)
  // must not move the whole mesh out of it.
  Vector2 smallest = uvs.front();
  for (const Vector2& uv : uvs) smallest = {std::min(smallest.x, uv.x), std::min(smallest.y, uv.y)};
  auto shift = [](float v) { return std::isfinite(v) ? -std::floor(v) : 0.0f; };
  return {shift(smallest.x), shift(smallest.y)};
}

}  // namespace

const Mesh* MeshRenderer::mesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->mesh().get() : nullptr;
}

Bounds MeshRenderer::worldBounds() const {
  Affine2D toWorld = Affine2D::Of(transform());
  const Mesh* shown = mesh();
  if (!shown) return {toWorld.Apply(Vector2{}), toWorld.Apply(Vector2{})};
  return toWorld.Apply(shown->bounds());
}

SDL_Color MeshRenderer::VertexColor(const Mesh& mesh, int index) const {
  Color c = material_.color;
  if (size_t(index) < mesh.colors().size()) {
    const Color& v = mesh.colors()[size_t(index)];
    c = {c.r * v.r, c.g * v.g, c.b * v.b, c.a * v.a};
  }
  return GeometryBatch::ToSdl(c);
}

void MeshRenderer::BuildGeometry(GeometryBatch& batch, const RenderView& view,
                                 ::SDL_Renderer* renderer) {
  const Mesh* shown = mesh();
  if (!shown || shown->vertices().empty()) return;
  Affine2D toPixels = view.worldToPixels * Affine2D::Of(transform());
  pixels_.resize(shown->vertices().size());
  for (size_t i = 0; i < pixels_.size(); ++i)
    pixels_[i] = toPixels.Apply(shown->vertices()[i].xy());

  switch (shown->topology()) {
    case Mesh::Topology::TRIANGLES: {
      SDL_Texture* texture = material_.texture ? material_.texture->Native(renderer) : nullptr;
      batch.UseTexture(texture);
      BuildTriangles(*shown, batch);
      break;
    }
    case Mesh::Topology::LINES:
    case Mesh::Topology::LINE_STRIP:
      batch.UseTexture(nullptr);
      BuildLines(*shown, batch);
      break;
    case Mesh::Topology::POINTS:
      batch.UseTexture(nullptr);
      BuildPoints(*shown, batch);
      break;
  }
}

void MeshRenderer::BuildTriangles(const Mesh& mesh, GeometryBatch& batch) const {
  const auto& indices = mesh.indices();
  const int count = int(pixels_.size());
  batch.Reserve(pixels_.size(), indices.size());
  const int base = int(batch.vertexCount());
  const Vector2 shift = RepeatShift(mesh.uv());
  // SDL's software triangles read one texel past the edge for a coordinate of exactly 1, so
  // coordinates stay within the outer texels' centres.
  Vector2 inset{0.0f, 0.0f};
  if (material_.texture)
    inset = {0.5f / float(material_.texture->width()), 0.5f / float(material_.texture->height())};
  for (int i = 0; i < count; ++i) {
    Vector2 uv = size_t(i) < mesh.uv().size() ? mesh.uv()[size_t(i)] + shift : Vector2{};
    // What the shift cannot bring inside (a mesh spanning more than one unit) is clamped.
    uv = {std::clamp(uv.x, inset.x, 1.0f - inset.x), std::clamp(uv.y, inset.y, 1.0f - inset.y)};
    // Stored v counts up from the bottom of the picture; the renderer's counts down.
    batch.AddVertex(pixels_[size_t(i)], VertexColor(mesh, i), {uv.x, 1.0f - uv.y});
  }
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    int i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
    if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
    batch.AddTriangle(base + i0, base + i1, base + i2);
  }
}

void MeshRenderer::BuildLines(const Mesh& mesh, GeometryBatch& batch) const {
  const auto& indices = mesh.indices();
  const int count = int(pixels_.size());
  const bool strip = mesh.topology() == Mesh::Topology::LINE_STRIP;
  const size_t stride = strip ? 1 : 2;
  for (size_t s = 0; s + 1 < indices.size(); s += stride) {
    int i0 = indices[s], i1 = indices[s + 1];
    if (i0 < 0 || i1 < 0 || i0 >= count || i1 >= count) continue;
    Vector2 p0 = pixels_[size_t(i0)], p1 = pixels_[size_t(i1)];
    Vector2 along = (p1 - p0).Normalized();
    if (along == Vector2{}) along = {1.0f, 0.0f};
    Vector2 side = Vector2{-along.y, along.x} * (LINE_PIXELS * 0.5f);
    int first = batch.AddVertex(p0 - side, VertexColor(mesh, i0));
    batch.AddVertex(p1 - side, VertexColor(mesh, i1));
    batch.AddVertex(p1 + side, VertexColor(mesh, i1));
    batch.AddVertex(p0 + side, VertexColor(mesh, i0));
    batch.AddTriangle(first, first + 1, first + 2);
    batch.AddTriangle(first, first + 2, first + 3);
  }
}

void MeshRenderer::BuildPoints(const Mesh& mesh, GeometryBatch& batch) const {
  const int count = int(pixels_.size());
  const float h = POINT_PIXELS * 0.5f;
  const Vector2 noUv[4] = {};
  for (int i : mesh.indices()) {
    if (i < 0 || i >= count) continue;
    Vector2 p = pixels_[size_t(i)];
    const Vector2 corners[4] = {
        {p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}};
    batch.AddQuad(corners, VertexColor(mesh, i), noUv);
  }
}

}  // namespace engine
