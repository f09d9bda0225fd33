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
  /// The sprite shown, or null (nothing drawn).
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  /// Shows another sprite.
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Tint multiplied into the sprite's pixels.
  Color color() const { return color_; }
  /// Sets the tint.
  void SetColor(Color color) { color_ = color; }
  /// Mirrored left to right about the pivot.
  bool flipX() const { return flipX_; }
  /// Sets the mirroring.
  void SetFlipX(bool flip) { flipX_ = flip; }

  /// The sprite's rectangle in the world; zero size at the position without a sprite.
  Bounds worldBounds() const override;
  /// The rows of a picture worth copying: `sourceRows` rows shown `shownRows` high with their top
  /// at `top` on a screen `screenHeight` high. A picture far taller than the screen (the sea,
  /// deep enough for a portrait window) is cut to the rows in view and a quarter screen more
  /// each way, in steps of a quarter screen, so the cut holds while the view moves within a step.
  struct RowCut {
    int from, rows;           // source rows
    int shownTop, shownRows;  // where they are shown, from the picture's top
  };
  static RowCut RowsInView(int sourceRows, int shownRows, float top, float screenHeight);
  /// Appends the sprite's quad in the view's pixels.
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
