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
  // A flipped sprite's bounds are mirrored about the pivot; the picture is mirrored inside them.
  Bounds local = LocalBounds();
  Vector2 corners[4] = {toPixels.Apply(local.min), toPixels.Apply({local.max.x, local.min.y}),
                        toPixels.Apply(local.max), toPixels.Apply({local.min.x, local.max.y})};
  // Sprite rectangles count rows from the bottom; SDL's from the top.
  Sprite::Rect rect = sprite_->rect();
  SDL_Rect source{int(rect.x), int(float(sprite_->texture()->height()) - rect.y - rect.height),
                  int(rect.width), int(rect.height)};
  batch.AddPicture(texture, source, corners, GeometryBatch::ToSdl(color_), flipX_);
}

}  // namespace engine
