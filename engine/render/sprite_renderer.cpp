#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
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

SpriteRenderer::RowCut SpriteRenderer::RowsInView(int sourceRows, int shownRows, float top,
                                                  float screenHeight) {
  const RowCut whole{0, sourceRows, 0, shownRows};
  const float first = std::max(0.0f, -top), last = std::min(float(shownRows), screenHeight - top);
  if (sourceRows < 1 || shownRows < 1 || screenHeight < 1.0f || first >= last) return whole;
  const float step = screenHeight / 4.0f;
  const float from = std::floor(first / step - 1.0f) * step;
  const float to = std::ceil(last / step + 1.0f) * step;
  const float perRow = float(shownRows) / float(sourceRows);
  const int begin = std::clamp(int(std::floor(from / perRow)), 0, sourceRows - 1);
  const int end = std::clamp(int(std::ceil(to / perRow)), begin + 1, sourceRows);
  // A cut that saves little is not worth a copy of its own.
  if (float(end - begin) > 0.75f * float(sourceRows)) return whole;
  const int shownTop = int(std::lround(float(begin) * perRow));
  const int shownEnd = int(std::lround(float(end) * perRow));
  return {begin, end - begin, shownTop, std::max(1, shownEnd - shownTop)};
}

void SpriteRenderer::BuildGeometry(GeometryBatch& batch, const RenderView& view,
                                   ::SDL_Renderer* renderer) {
  if (!sprite_) return;
  Affine2D toPixels = view.worldToPixels * Affine2D::Of(transform());
  // A flipped sprite's bounds are mirrored about the pivot; the picture is mirrored inside them.
  Bounds local = LocalBounds();
  Vector2 corners[4] = {toPixels.Apply(local.min), toPixels.Apply({local.max.x, local.min.y}),
                        toPixels.Apply(local.max), toPixels.Apply({local.min.x, local.max.y})};
  // A picture of one pixel is a flat fill (a fade's cover): a filled quad, not a screen-sized copy.
  const Texture2D& art = *sprite_->texture();
  if (art.width() == 1 && art.height() == 1) {
    Color pixel = art.GetPixel(0, 0);
    Color fill{pixel.r * color_.r, pixel.g * color_.g, pixel.b * color_.b, pixel.a * color_.a};
    // Laid out as a picture's, so an upright fill reaches the renderer as a rectangle.
    const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    batch.UseTexture(nullptr);
    batch.AddQuad(corners, GeometryBatch::ToSdl(fill), uvs);
    return;
  }
  // Sprite rectangles count rows from the bottom; SDL's from the top.
  Sprite::Rect rect = sprite_->rect();
  SDL_Rect source{int(rect.x), int(float(sprite_->texture()->height()) - rect.y - rect.height),
                  int(rect.width), int(rect.height)};
  // An upright picture is drawn from a copy made at the size it is shown, mirrored and tinted
  // already, so the renderer copies it as it is.
  const bool upright = corners[1].y == corners[0].y && corners[3].x == corners[0].x &&
                       corners[1].x > corners[0].x && corners[3].y < corners[0].y;
  if (upright) {
    // Whole pixels, the same wherever the camera stands, so a moving picture keeps its copy.
    int width = int(std::lround(corners[1].x - corners[0].x));
    int height = int(std::lround(corners[0].y - corners[3].y));
    corners[1].x = corners[2].x = corners[0].x + float(width);
    corners[2].y = corners[3].y = corners[0].y - float(height);
    const float screenHeight = (view.world.max.y - view.world.min.y) * view.pixelsPerUnit;
    const RowCut cut = RowsInView(source.h, height, corners[3].y, screenHeight);
    if (cut.rows < source.h) {
      source.y += cut.from;
      source.h = cut.rows;
      corners[2].y = corners[3].y += float(cut.shownTop);
      corners[0].y = corners[1].y = corners[3].y + float(cut.shownRows);
      height = cut.shownRows;
    }
    SDL_Color tint = GeometryBatch::ToSdl(color_);
    bool plain = !flipX_ && width == source.w && height == source.h && tint.r == 255 &&
                 tint.g == 255 && tint.b == 255 && tint.a == 255;
    SDL_Texture* shown =
        plain ? nullptr
              : sprite_->texture()->NativeShownAt(renderer, source, width, height, flipX_, tint);
    if (shown) {
      batch.AddPicture(shown, {0, 0, width, height}, corners, {255, 255, 255, 255}, false,
                       sprite_->texture()->OpacityOf(shown));
      return;
    }
    // While the size changes (the camera zooming), the last copy is drawn scaled.
    int standInWidth = 0, standInHeight = 0;
    SDL_Texture* standIn = plain ? nullptr
                                 : sprite_->texture()->StandInShown(renderer, source, flipX_, tint,
                                                                    &standInWidth, &standInHeight);
    if (standIn) {
      batch.AddPicture(standIn, {0, 0, standInWidth, standInHeight}, corners, {255, 255, 255, 255},
                       false);
      return;
    }
  }
  // Until then (and when turned) the whole texture is scaled as it is drawn.
  SDL_Texture* texture = sprite_->texture()->Native(renderer);
  if (texture)
    batch.AddPicture(texture, source, corners, GeometryBatch::ToSdl(color_), flipX_,
                     sprite_->texture()->OpacityOf(texture));
}

}  // namespace engine
