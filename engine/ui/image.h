#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, or a plain block of colour when it has none, filling its rectangle.
class Image : public Graphic {
 public:
  Image() : Graphic(Color::White()) {}
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Keeps the sprite's width to height, fitted and centred in the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  /// Keeps the sprite's width to height and covers the whole rectangle, centred; what lies past
  /// the rectangle is drawn too, so this is for backdrops that fill the screen.
  bool coverAspect() const { return coverAspect_; }
  void SetCoverAspect(bool cover) { coverAspect_ = cover; }

  void Draw(UiPainter& painter, float alpha) override;
  /// Where the sprite goes for `rect`: all of it, unless the aspect is kept (fitted inside) or
  /// covered (reaching past two of its sides).
  Rect FittedRect(Rect rect) const;

 private:
  std::shared_ptr<Sprite> sprite_;
  bool preserveAspect_ = false;
  bool coverAspect_ = false;
};

}  // namespace engine
