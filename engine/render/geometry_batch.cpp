#include "engine/render/geometry_batch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void GeometryBatch::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  pictures_.clear();
}

void GeometryBatch::UseTexture(SDL_Texture* texture) {
  if (!runs_.empty() && runs_.back().texture == texture && runs_.back().picture < 0) return;
  if (!runs_.empty() && runs_.back().indexCount == 0 && runs_.back().picture < 0) {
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

void GeometryBatch::AddPicture(SDL_Texture* texture, SDL_Rect source, const Vector2 (&corners)[4],
                               SDL_Color color, bool flipX,
                               std::shared_ptr<const PictureOpacity> opacity) {
  // SDL's software renderer draws textured triangles wrongly once a texture is wider than a few
  // hundred pixels (a seam along the diagonal, or a crash), so whole pictures are copied.
  Vector2 across = corners[1] - corners[0];
  Vector2 up = corners[3] - corners[0];
  int flip = flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  // Screen y points down, so an unmirrored picture has `up` turned anticlockwise from `across`.
  if (across.x * up.y - across.y * up.x > 0.0f) flip ^= SDL_FLIP_VERTICAL;
  float width = across.Magnitude();
  float height = up.Magnitude();
  Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  Picture picture{source,
                  {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height},
                  std::atan2(across.y, across.x) * 180.0 / std::numbers::pi,
                  SDL_RendererFlip(flip),
                  color,
                  std::move(opacity)};
  pictures_.push_back(picture);
  runs_.push_back({texture, int(indices_.size()), 0, int(pictures_.size()) - 1});
}

void GeometryBatch::Reserve(size_t vertices, size_t indices) {
  vertices_.reserve(vertices_.size() + vertices);
  indices_.reserve(indices_.size() + indices);
}

bool GeometryBatch::PictureKey::operator==(const PictureKey& o) const {
  return texture == o.texture && source.x == o.source.x && source.y == o.source.y &&
         source.w == o.source.w && source.h == o.source.h && target.x == o.target.x &&
         target.y == o.target.y && target.w == o.target.w && target.h == o.target.h &&
         angle == o.angle && flip == o.flip && color.r == o.color.r && color.g == o.color.g &&
         color.b == o.color.b && color.a == o.color.a;
}

size_t GeometryBatch::LeadingPictures(std::vector<PictureKey>& out) const {
  out.clear();
  size_t r = 0;
  for (; r < runs_.size(); ++r) {
    const Run& run = runs_[r];
    if (run.picture < 0) {
      if (run.indexCount == 0) continue;  // an empty run draws nothing
      break;
    }
    const Picture& p = pictures_[size_t(run.picture)];
    out.push_back({run.texture, p.source, p.target, p.angle, int(p.flip), p.color});
  }
  return r;
}

void GeometryBatch::Submit(SDL_Renderer* renderer, size_t firstRun, size_t endRun) const {
  endRun = std::min(endRun, runs_.size());
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  view.x = view.y = 0;  // the viewport's own coordinates, which the targets are in
  for (size_t r = firstRun; r < endRun; ++r) {
    const Run& run = runs_[r];
    if (run.picture >= 0) {
      const Picture& picture = pictures_[size_t(run.picture)];
      SDL_SetTextureColorMod(run.texture, picture.color.r, picture.color.g, picture.color.b);
      SDL_SetTextureAlphaMod(run.texture, picture.color.a);
      // An upright picture takes the plain copy, which the software renderer does far faster.
      if (picture.angle == 0.0 && picture.flip == SDL_FLIP_NONE) {
        SDL_Rect source = picture.source;
        SDL_FRect target = picture.target;
        // At its own size, solid and clear parts are drawn the cheap way.
        const bool inParts =
            picture.color.a == 255 && picture.opacity &&
            CopyInParts(renderer, run.texture, source, target, *picture.opacity, view);
        if (!inParts && ClipScaledToView(source, target, view))
          SDL_RenderCopyF(renderer, run.texture, &source, &target);
      } else
        SDL_RenderCopyExF(renderer, run.texture, &picture.source, &picture.target, picture.angle,
                          nullptr, picture.flip);
      SDL_SetTextureColorMod(run.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(run.texture, 255);
      continue;
    }
    if (run.indexCount == 0) continue;
    SDL_RenderGeometry(renderer, run.texture, vertices_.data(), int(vertices_.size()),
                       indices_.data() + run.firstIndex, run.indexCount);
  }
}

bool GeometryBatch::ClipScaledToView(SDL_Rect& source, SDL_FRect& target, SDL_Rect view,
                                     bool toEdge) {
  float left = std::max(target.x, float(view.x));
  float right = std::min(target.x + target.w, float(view.x + view.w));
  float top = std::max(target.y, float(view.y));
  float bottom = std::min(target.y + target.h, float(view.y + view.h));
  if (left >= right || top >= bottom) return false;
  bool scaled = int(target.w) != source.w || int(target.h) != source.h;
  bool inside = left == target.x && right == target.x + target.w && top == target.y &&
                bottom == target.y + target.h;
  if (!scaled || inside) return true;
  // SDL's software renderer first scales a picture that reaches past the edge into a temporary
  // surface of its whole size (megabytes for a wide backdrop); only the part in view is copied.
  // The cut falls on whole source pixels. Where those are at most about a screen pixel (or one
  // pixel spans the picture) the part is stretched to the view's edge, off by under a pixel;
  // larger ones are cut outside the view and keep their place, leaving SDL a small remainder.
  auto cut = [toEdge](int& from, int& length, float& at, float& size, float low, float high) {
    const float perPixel = size / float(length);
    const bool fine = toEdge || length == 1 || perPixel <= 1.5f;
    const float first = (low - at) / perPixel, last = (high - at) / perPixel;
    int begin = fine ? int(std::lround(first)) : int(std::floor(first));
    int end = fine ? int(std::lround(last)) : int(std::ceil(last));
    begin = std::clamp(begin, 0, length - 1);
    end = std::clamp(end, begin + 1, length);
    const float start = fine ? low : at + float(begin) * perPixel;
    size = fine ? high - low : float(end - begin) * perPixel;
    at = start;
    from += begin;
    length = end - begin;
  };
  cut(source.x, source.w, target.x, target.w, left, right);
  cut(source.y, source.h, target.y, target.h, top, bottom);
  return true;
}

bool GeometryBatch::CopyInParts(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Rect source,
                                SDL_FRect target, const PictureOpacity& opacity, SDL_Rect view) {
  if (!opacity.known() || source.w < 1 || source.h < 1) return false;
  // A soft picture is copied at half its size and shown twice as large; any other whole number
  // of times works alike, each part scaled by it.
  const int times = int(target.w) / source.w;
  if (times < 1 || float(source.w * times) != target.w || float(source.h * times) != target.h)
    return false;
  float scaleX = 1.0f, scaleY = 1.0f;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (scaleX != 1.0f || scaleY != 1.0f) return false;
  // The renderer cuts a target's fraction off towards zero; cut once here, so every part lands
  // a whole number of pixels from the first, as the pixels of one copy would.
  const float left = float(int(target.x)), top = float(int(target.y));
  for (const PictureOpacity::Part& part : opacity.parts()) {
    const int x0 = std::max(part.x, source.x), x1 = std::min(part.x + part.w, source.x + source.w);
    const int y0 = std::max(part.y, source.y), y1 = std::min(part.y + part.h, source.y + source.h);
    if (x0 >= x1 || y0 >= y1) continue;
    SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
    SDL_FRect onto{left + float((x0 - source.x) * times), top + float((y0 - source.y) * times),
                   float(from.w * times), float(from.h * times)};
    // Reaching past the screen's edge, a scaled part would first be stretched whole into a
    // temporary picture (megabytes for the sea, and slow): it is cut to the edge instead, a
    // shift of under a pixel there, unseen in a soft picture.
    if (times > 1 && !ClipScaledToView(from, onto, view, true)) continue;
    if (part.solid) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, texture, &from, &onto);
    if (part.solid) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  return true;
}

SDL_Color GeometryBatch::ToSdl(Color color) {
  auto channel = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace engine
