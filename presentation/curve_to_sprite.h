#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"

namespace glacium {

/// Draws a height profile given as a curve into a texture and shows it as a sprite: pixels below
/// the curve take the renderer's colour (white without a renderer), pixels above it are
/// transparent.
class CurveToSprite : public engine::Component {
 public:
  /// Shows the generated sprite; its colour is the fill colour.
  engine::Ref<engine::SpriteRenderer> renderer;
  /// Own curve; only its lowest key is used, as the lower bound in `Init`.
  std::optional<engine::Curve> curve;
  /// The generated texture; null when the last curve gave no drawable size.
  std::shared_ptr<engine::Texture2D> tex;
  /// The sprite made from `tex`.
  std::shared_ptr<engine::Sprite> sprite;
  /// Height of the sprite's bottom edge, set by `GenerateTexture`.
  float yOffset = 0.0f;
  /// Longest side, in pixels, of a texture `GenerateTexture` makes.
  static constexpr int MAX_TEXTURE_SIDE = 4096;

  /// The largest key value; -1 and "Curve Not Valid" logged for a missing or keyless curve.
  static float GetCurveMaxValue(const engine::Curve* curve);
  /// The smallest key value; -1 and "Curve Not Valid" logged for a missing or keyless curve.
  static float GetCurveMinValue(const engine::Curve* curve);
  /// The time of the last key; -1 and "Curve Not Valid" logged for a missing or keyless curve.
  static float GetCurveTime(const engine::Curve* curve);

  /// The drawing of `curve` at `scale` pixels per world unit down to `min` (at most 0), and sets
  /// `yOffset`. Null, with an error line, when the texture would have no pixels or a side longer
  /// than `MAX_TEXTURE_SIDE`.
  std::shared_ptr<engine::Texture2D> GenerateTexture(const engine::Curve* curve, int scale,
                                                     int min);
  /// Draws `animationCurve`, lowering `min` to the floor of the own curve's lowest key when that
  /// lies below it, shows the sprite in `renderer` and moves the renderer's object into place.
  void Init(const engine::Curve* animationCurve, int scale, int min);
  /// The same with `min` the floor of the own curve's lowest key.
  void Init(const engine::Curve* animationCurve, int scale);

 private:
  const engine::Curve* OwnCurve() const { return curve ? &*curve : nullptr; }
  void Show(const engine::Curve* animationCurve, int scale, int min);
};

}  // namespace glacium
