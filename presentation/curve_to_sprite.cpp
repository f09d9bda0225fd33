#include "presentation/curve_to_sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "presentation/extension_methods.h"

namespace glacium {

namespace {
constexpr engine::Color EMPTY_PIXEL{0.3f, 0.3f, 0.3f, 0.0f};

bool IsValid(const engine::Curve* curve) {
  if (curve && curve->length() > 0) return true;
  engine::Log::Error("Curve Not Valid");
  return false;
}

// Rows 0..n-1 of a column are filled exactly when the curve lies strictly above each row's height.
// Row heights only rise, so the filled rows are a run from the bottom; the estimate is corrected
// with the same float comparison the rule is written in, so the edge matches it pixel for pixel.
int FilledRows(float value, int height, int scale, int low) {
  float pixelsPerUnit = float(scale);
  float bottom = float(low);
  auto below = [&](int row) { return value > float(row) / pixelsPerUnit + bottom; };
  double estimate = std::ceil((double(value) - bottom) * pixelsPerUnit);
  int rows = int(std::clamp(estimate, 0.0, double(height)));
  while (rows > 0 && !below(rows - 1)) --rows;
  while (rows < height && below(rows)) ++rows;
  return rows;
}
// The profile as a picture: in column i the lowest `filledRows[i]` rows take `fill`, the rest
// are clear. Null when SDL cannot make the surface.
SDL_Surface* Draw(const std::vector<int>& filledRows, int width, int height, engine::Color fill) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!surface) return nullptr;
  auto channel = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  auto map = [&](engine::Color c) {
    return SDL_MapRGBA(surface->format, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  };
  const Uint32 filled = map(fill), empty = map(EMPTY_PIXEL);
  for (int row = 0; row < height; ++row) {
    // Surface rows run from the top; the profile's from the bottom.
    const int j = height - 1 - row;
    auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                           std::size_t(row) * std::size_t(surface->pitch));
    for (int i = 0; i < width; ++i) line[i] = j < filledRows[std::size_t(i)] ? filled : empty;
  }
  return surface;
}
}  // namespace

float CurveToSprite::GetCurveMaxValue(const engine::Curve* curve) {
  if (!IsValid(curve)) return -1.0f;
  const auto& keys = curve->keys();
  return std::max_element(keys.begin(), keys.end(),
                          [](const auto& a, const auto& b) { return a.value < b.value; })
      ->value;
}

float CurveToSprite::GetCurveMinValue(const engine::Curve* curve) {
  if (!IsValid(curve)) return -1.0f;
  const auto& keys = curve->keys();
  return std::min_element(keys.begin(), keys.end(),
                          [](const auto& a, const auto& b) { return a.value < b.value; })
      ->value;
}

float CurveToSprite::GetCurveTime(const engine::Curve* curve) {
  if (!IsValid(curve)) return -1.0f;
  return curve->keys().back().time;
}

std::shared_ptr<engine::Texture2D> CurveToSprite::GenerateTexture(const engine::Curve* curve,
                                                                  int scale, int min) {
  float length = GetCurveTime(curve);
  float highest = GetCurveMaxValue(curve);
  int low = std::min(min, 0);
  yOffset = float(low) + 0.5f;
  // Sizes are worked out in double first: a curve far out of range must give an error line, not
  // an int overflow or an allocation beyond memory.
  double wide = double(scale) * std::trunc(double(length));
  double high = double(scale) * (std::ceil(double(highest)) - double(low));
  if (!(wide > 0.0 && high > 0.0 && wide <= MAX_TEXTURE_SIDE && high <= MAX_TEXTURE_SIDE)) {
    engine::Log::Error(
        "CURVE TO SPRITE: No texture for a profile of {0} x {1} pixels (each side must be from 1 "
        "to {2})",
        wide, high, MAX_TEXTURE_SIDE);
    return nullptr;
  }
  int width = int(wide);
  int height = int(high);

  std::vector<int> filledRows(std::size_t(width), 0);
  for (int i = 0; i < width; ++i)
    filledRows[std::size_t(i)] =
        FilledRows(curve->Evaluate(float(i) / float(scale)), height, scale, low);

  engine::Color fill = renderer ? renderer->color() : engine::Color::White();
  // The drawing is kept as its column heights, so the texture can let go of its pixels once the
  // renderer holds them and draw them again when they are needed.
  auto draw = [filledRows = std::move(filledRows), width, height, fill](int, int) {
    return Draw(filledRows, width, height, fill);
  };
  SDL_Surface* drawn = draw(width, height);
  auto texture = engine::Texture2D::FromSurface(drawn);
  if (drawn) SDL_FreeSurface(drawn);
  if (!texture) {
    engine::Log::Error("CURVE TO SPRITE: No texture for a profile of {0} x {1} pixels ({2})", width,
                       height, SDL_GetError());
    return nullptr;
  }
  texture->SetReloader(std::move(draw));
  texture->SetFilterMode(engine::Texture2D::FilterMode::BILINEAR);
  texture->Apply();
  // No compression step: the renderer takes the texture as plain RGBA.
  return texture;
}

void CurveToSprite::Init(const engine::Curve* animationCurve, int scale, int min) {
  int ownFloor = int(std::floor(GetCurveMinValue(OwnCurve())));
  Show(animationCurve, scale, std::min(min, ownFloor));
}

void CurveToSprite::Init(const engine::Curve* animationCurve, int scale) {
  Show(animationCurve, scale, int(std::floor(GetCurveMinValue(OwnCurve()))));
}

void CurveToSprite::Show(const engine::Curve* animationCurve, int scale, int min) {
  tex = GenerateTexture(animationCurve, scale, min);
  sprite = engine::Sprite::Create(tex, {0.0f, 0.0f}, float(scale));
  if (!renderer) {
    engine::Log::Error("CURVE TO SPRITE: {0} has no renderer to show its curve",
                       gameObject().name());
    return;
  }
  renderer->SetSprite(sprite);
  renderer->transform().SetPosition({0.0f, yOffset, transform().position().z});
}

}  // namespace glacium
