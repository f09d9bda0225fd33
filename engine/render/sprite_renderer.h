#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite at its object's transform (position, rotation, scale), tinted by `color`,
/// mirrored left to right with `flipX`.
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }

  /// The sprite's rectangle in the world; zero size at the position without a sprite.
  Bounds worldBounds() const override;
  void BuildGeometry(GeometryBatch& batch, const RenderView& view,
                     ::SDL_Renderer* renderer) override;

 private:
  /// The sprite's rectangle in the object's local space (pivot at the origin).
  Bounds LocalBounds() const;

  std::shared_ptr<Sprite> sprite_;
  Color color_;
  bool flipX_ = false;
};

}  // namespace engine
