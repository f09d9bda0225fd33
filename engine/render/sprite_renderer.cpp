#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/render/affine_2d.h"
#include "engine/render/geometry_batch.h"
#include "engine/render/render_view.h"

namespace engine {

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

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

SpriteRenderer::Placed SpriteRenderer::Place(SDL_Rect whole, Vector2 topLeft, int width,
                                             ViewCut::Span columns, ViewCut::Span rows) const {
  Placed part;
  part.source = {whole.x + columns.from, whole.y + rows.from, columns.count, rows.count};
  part.width = columns.shownCount;
  part.height = rows.shownCount;
  // Mirrored, the picture's first columns are shown at the right.
  const int shownLeft = flipX_ ? width - columns.shownFrom - columns.shownCount : columns.shownFrom;
  const float left = topLeft.x + float(shownLeft), top = topLeft.y + float(rows.shownFrom);
  const float right = left + float(part.width), bottom = top + float(part.height);
  part.corners[0] = {left, bottom};
  part.corners[1] = {right, bottom};
  part.corners[2] = {right, top};
  part.corners[3] = {left, top};
  return part;
}

SpriteRenderer::Placed SpriteRenderer::Halved(Placed part) const {
  // A smaller copy costs little memory, and drawn at its own size it is quicker than doubled.
  if (!soft_ || long(part.width) * long(part.height) < HALVED_FROM_PIXELS) return part;
  part.width = std::max(1, (part.width + 1) / 2);
  part.height = std::max(1, (part.height + 1) / 2);
  const Vector2 topLeft = part.corners[3];
  const float right = topLeft.x + float(2 * part.width);
  const float bottom = topLeft.y + float(2 * part.height);
  part.corners[0] = {topLeft.x, bottom};
  part.corners[1] = {right, bottom};
  part.corners[2] = {right, topLeft.y};
  return part;
}

bool SpriteRenderer::Covers(const Placed& part, const Placed& whole, float screenWidth,
                            float screenHeight) {
  const float left = std::max(whole.corners[3].x, 0.0f);
  const float top = std::max(whole.corners[3].y, 0.0f);
  const float right = std::min(whole.corners[1].x, screenWidth);
  const float bottom = std::min(whole.corners[1].y, screenHeight);
  return part.corners[3].x <= left && part.corners[3].y <= top && part.corners[1].x >= right &&
         part.corners[1].y >= bottom;
}

bool SpriteRenderer::AddShown(GeometryBatch& batch, ::SDL_Renderer* renderer, const Placed& part,
                              SDL_Color tint, bool standIn) {
  Texture2D& art = *sprite_->texture();
  int width = part.width, height = part.height;
  SDL_Texture* shown = standIn
                           ? art.StandInShown(renderer, part.source, flipX_, tint, &width, &height)
                           : art.NativeShownAt(renderer, part.source, width, height, flipX_, tint);
  if (!shown) return false;
  // Doubled by nearest pixels: the software renderer's linear stretch of a blended or
  // differently laid out picture goes through temporary copies and costs several times as much.
  if (soft_ && !standIn) SDL_SetTextureScaleMode(shown, SDL_ScaleModeNearest);
  batch.AddPicture(shown, {0, 0, width, height}, part.corners, {255, 255, 255, 255}, false,
                   standIn ? nullptr : art.OpacityOf(shown));
  return true;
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
    const int width = int(std::lround(corners[1].x - corners[0].x));
    const int height = int(std::lround(corners[0].y - corners[3].y));
    // Placed from its bottom-left corner, as the whole pixels are counted from there.
    const Vector2 topLeft{corners[0].x, corners[0].y - float(height)};
    const float screenWidth = (view.world.max.x - view.world.min.x) * view.pixelsPerUnit;
    const float screenHeight = (view.world.max.y - view.world.min.y) * view.pixelsPerUnit;
    // Mirrored, the picture's columns run from the right of the screen.
    const float columnsStart = flipX_ ? screenWidth - (topLeft.x + float(width)) : topLeft.x;
    // The view travels further sideways (a pan across the scenery) than up and down.
    const ViewCut::Span columns =
        columns_.Follow(source.w, width, columnsStart, screenWidth, screenWidth / 4.0f);
    const ViewCut::Span rows =
        rows_.Follow(source.h, height, topLeft.y, screenHeight, screenHeight / 8.0f);
    const Placed whole =
        Place(source, topLeft, width, {0, source.w, 0, width}, {0, source.h, 0, height});
    const Placed part = Halved(Place(source, topLeft, width, columns, rows));
    SDL_Color tint = GeometryBatch::ToSdl(color_);
    const bool plain = !flipX_ && part.width == part.source.w && part.height == part.source.h &&
                       tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // The part drawn before, while the view has moved on to a part whose copy is not made yet.
    std::optional<Placed> before;
    if (!plain && drawnPart_.w > 0 && !SameRect(drawnPart_, part.source) &&
        Contains(source, drawnPart_)) {
      const SDL_Rect at = drawnPart_;
      Placed old =
          Halved(Place(source, topLeft, width, ViewCut::Of(at.x - source.x, at.w, source.w, width),
                       ViewCut::Of(at.y - source.y, at.h, source.h, height)));
      if (Covers(old, whole, screenWidth, screenHeight)) before = old;
    }
    if (!plain) {
      if (AddShown(batch, renderer, part, tint, false)) {
        drawnPart_ = part.source;
        return;
      }
      if (before && AddShown(batch, renderer, *before, tint, false)) return;
      // While the size changes (the camera zooming), the last copy is drawn scaled.
      if (AddShown(batch, renderer, part, tint, true)) {
        drawnPart_ = part.source;
        return;
      }
      if (before && AddShown(batch, renderer, *before, tint, true)) return;
    }
    source = part.source;
    std::copy(std::begin(part.corners), std::end(part.corners), corners);
  }
  // Until then (and when turned) the whole texture is scaled as it is drawn.
  SDL_Texture* texture = sprite_->texture()->Native(renderer);
  if (texture)
    batch.AddPicture(texture, source, corners, GeometryBatch::ToSdl(color_), flipX_,
                     sprite_->texture()->OpacityOf(texture));
}

}  // namespace engine
