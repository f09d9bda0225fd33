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
  int first = AddVertex(corners[0], color, uvs[0]);
  for (int i = 1; i < 4; ++i) AddVertex(corners[i], color, uvs[i]);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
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
