#pragma once

#include <memory>

#include "engine/core/vector2.h"
#include "engine/render/texture_2d.h"

namespace engine {

/// A rectangle of a texture shown in the world: its pivot (0..1 of the rectangle, from the
/// bottom-left) sits on the transform, and `pixelsPerUnit` texture pixels make one world unit.
class Sprite {
 public:
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // texture pixels, y up from the bottom
  };

  /// A sprite of `rect` of `texture`; null texture gives null.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot, float pixelsPerUnit = 100.0f);
  /// A sprite of the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// Size in world units at scale 1.
  Vector2 worldSize() const {
    return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
  }

 private:
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
      : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
