#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/render/affine_2d.h"
#include "engine/render/geometry_batch.h"
#include "engine/render/render_view.h"

namespace engine {

Bounds SpriteRenderer::LocalBounds() const {
  Vector2 size = sprite_->worldSize();
  Vector2 pivot = sprite_->pivot();
  Vector2 min{-pivot.x * size.x, -pivot.y * size.y};
  Bounds local{min, min + size};
  if (flipX_) local = {{-local.max.x, local.min.y}, {-local.min.x, local.max.y}};
  return local;
}

Bounds SpriteRenderer::worldBounds() const {
  Affine2D toWorld = Affine2D::Of(transform());
  if (!sprite_) return {toWorld.Apply(Vector2{}), toWorld.Apply(Vector2{})};
  return toWorld.Apply(LocalBounds());
}

void SpriteRenderer::BuildGeometry(GeometryBatch& batch, const RenderView& view,
                                   ::SDL_Renderer* renderer) {
  if (!sprite_) return;
  SDL_Texture* texture = sprite_->texture()->Native(renderer);
  if (!texture) return;
  Affine2D toPixels = view.worldToPixels * Affine2D::Of(transform());
  Bounds local = LocalBounds();
  Vector2 corners[4] = {toPixels.Apply(local.min), toPixels.Apply({local.max.x, local.min.y}),
                        toPixels.Apply(local.max), toPixels.Apply({local.min.x, local.max.y})};

  // Texture coordinates run from the top-left; sprite rectangles count rows from the bottom.
  const Texture2D& pixels = *sprite_->texture();
  Sprite::Rect rect = sprite_->rect();
  float u0 = rect.x / float(pixels.width());
  float u1 = (rect.x + rect.width) / float(pixels.width());
  float vBottom = 1.0f - rect.y / float(pixels.height());
  float vTop = 1.0f - (rect.y + rect.height) / float(pixels.height());
  if (flipX_) std::swap(u0, u1);
  Vector2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};

  batch.UseTexture(texture);
  batch.AddQuad(corners, GeometryBatch::ToSdl(color_), uvs);
}

}  // namespace engine
