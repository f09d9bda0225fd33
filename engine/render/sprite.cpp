/*
 * Creates shared sprites from a texture rectangle; the whole-texture form measures the texture and
 * delegates to the other.
 */
#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) return nullptr;
  // worldSize divides by this value, so zero or less falls back to 100.
  if (pixelsPerUnit <= 0.0f) pixelsPerUnit = 100.0f;
  return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vector2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) return nullptr;
  // Measured before the pointer is moved away below.
  Rect whole{0, 0, float(texture->width()), float(texture->height())};
  return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

}  // namespace engine
