#include "engine/render/geometry_batch.h"

#include <algorithm>

namespace engine {

void GeometryBatch::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

void GeometryBatch::UseTexture(SDL_Texture* texture) {
  if (!runs_.empty() && runs_.back().texture == texture) return;
  if (!runs_.empty() && runs_.back().indexCount == 0) {
    runs_.back().texture = texture;
    return;
  }
  runs_.push_back({texture, int(indices_.size()), 0});
}

int GeometryBatch::AddVertex(Vector2 pixel, SDL_Color color, Vector2 uv) {
  vertices_.push_back({{pixel.x, pixel.y}, color, {uv.x, uv.y}});
  return int(vertices_.size()) - 1;
}

void GeometryBatch::AddTriangle(int i0, int i1, int i2) {
  if (runs_.empty()) UseTexture(nullptr);
  indices_.push_back(i0);
  indices_.push_back(i1);
  indices_.push_back(i2);
  runs_.back().indexCount += 3;
}

void GeometryBatch::AddQuad(const Vector2 (&corners)[4], SDL_Color color, const Vector2 (&uvs)[4]) {
  if (UprightQuad(corners, uvs)) {
    int first = AddVertex(corners[0], color, uvs[0]);
    for (int i = 1; i < 4; ++i) AddVertex(corners[i], color, uvs[i]);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return;
  }
  // SDL's software renderer turns two triangles that share an edge and form an axis-aligned
  // rectangle into a plain copy, losing a turn by 90 degrees or a mirrored texture. Triangles
  // with their own vertices are drawn as triangles.
  int first = AddVertex(corners[0], color, uvs[0]);
  AddVertex(corners[1], color, uvs[1]);
  AddVertex(corners[2], color, uvs[2]);
  AddVertex(corners[0], color, uvs[0]);
  AddVertex(corners[2], color, uvs[2]);
  AddVertex(corners[3], color, uvs[3]);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 3, first + 4, first + 5);
}

bool GeometryBatch::UprightQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4]) {
  // Corner 0 bottom-left, 1 bottom-right, 3 top-left on screen, the texture the same way up.
  return corners[1].y == corners[0].y && corners[3].x == corners[0].x &&
         corners[1].x > corners[0].x && corners[3].y < corners[0].y && uvs[1].x > uvs[0].x &&
         uvs[3].y < uvs[0].y;
}

void GeometryBatch::Reserve(size_t vertices, size_t indices) {
  vertices_.reserve(vertices_.size() + vertices);
  indices_.reserve(indices_.size() + indices);
}

void GeometryBatch::Submit(SDL_Renderer* renderer) const {
  for (const Run& run : runs_) {
    if (run.indexCount == 0) continue;
    SDL_RenderGeometry(renderer, run.texture, vertices_.data(), int(vertices_.size()),
                       indices_.data() + run.firstIndex, run.indexCount);
  }
}

SDL_Color GeometryBatch::ToSdl(Color color) {
  auto channel = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace engine
