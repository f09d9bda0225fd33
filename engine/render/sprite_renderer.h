#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/view_cut.h"

namespace engine {

/// Shows a sprite at its object's transform (position, rotation, scale), tinted by `color`,
/// mirrored left to right with `flipX`.
class SpriteRenderer : public Renderer {
 public:
  /// The sprite shown, or null (nothing drawn).
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  /// Shows another sprite; the part drawn of the last one is not drawn for it.
  void SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    drawnPart_ = {0, 0, 0, 0};
  }
  /// Tint multiplied into the sprite's pixels.
  Color color() const { return color_; }
  /// Sets the tint.
  void SetColor(Color color) { color_ = color; }
  /// Mirrored left to right about the pivot.
  bool flipX() const { return flipX_; }
  /// Sets the mirroring.
  void SetFlipX(bool flip) { flipX_ = flip; }
  /// A soft picture (a gradient sky, distant scenery) shown this large or larger (a layer on a
  /// 1080p screen) is copied at half the size it is shown and drawn scaled up twice: a quarter
  /// of the memory, and the eye sees no difference.
  static constexpr long HALVED_FROM_PIXELS = 1024 * 1024;
  /// Whether the picture is soft.
  bool soft() const { return soft_; }
  /// Sets whether the picture is soft.
  void SetSoft(bool soft) { soft_ = soft; }

  /// The sprite's rectangle in the world; zero size at the position without a sprite.
  Bounds worldBounds() const override;
  /// Appends the sprite's quad in the view's pixels.
  void BuildGeometry(GeometryBatch& batch, const RenderView& view,
                     ::SDL_Renderer* renderer) override;

 private:
  /// Where a part of the picture stands on screen and at what size it is copied.
  struct Placed {
    SDL_Rect source;
    Vector2 corners[4];
    int width, height;
  };
  /// The sprite's rectangle in the object's local space (pivot at the origin).
  Bounds LocalBounds() const;
  /// The part `columns` x `rows` of `whole` (texture pixels), the whole shown `width` wide with
  /// its top-left at `topLeft`, mirrored when flipped.
  Placed Place(SDL_Rect whole, Vector2 topLeft, int width, ViewCut::Span columns,
               ViewCut::Span rows) const;
  /// For a soft picture shown large, `part` copied at half its size and shown twice that, from the
  /// same top-left corner (a pixel more across or down where the shown size is odd).
  Placed Halved(Placed part) const;
  /// Draws `part` from a copy made at its shown size (or one standing in at another size);
  /// false when there is none yet.
  bool AddShown(GeometryBatch& batch, ::SDL_Renderer* renderer, const Placed& part, SDL_Color tint,
                bool standIn);
  /// Whether `part` covers all of the picture that the screen shows.
  static bool Covers(const Placed& part, const Placed& whole, float screenWidth,
                     float screenHeight);

  std::shared_ptr<Sprite> sprite_;
  Color color_;
  bool flipX_ = false;
  bool soft_ = false;
  ViewCut columns_, rows_;
  /// The part last drawn from a copy of its own, drawn while a new part's copy is not made yet.
  SDL_Rect drawnPart_{0, 0, 0, 0};
};

}  // namespace engine
