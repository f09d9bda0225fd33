#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;
class UiPainter;

/// A widget that draws into its `RectTransform` on a canvas and can be hit by presses. Its
/// colour is multiplied by the state tint a button or slider gives it and by the alpha of the
/// canvas groups above it.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// Whether presses can land on it (they then go to the widget it belongs to).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  /// Tint of the owning widget's state (normal, highlighted, pressed, disabled).
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }

  /// The rectangle on screen, or null without a `RectTransform`.
  RectTransform* rectTransform() const;
  /// Draws with `alpha` from the canvas groups above.
  virtual void Draw(UiPainter& painter, float alpha) = 0;

 protected:
  explicit Graphic(Color color) : color_(color) {}
  /// `color` times the state tint, its alpha times `alpha`.
  Color TintedColor(float alpha) const { return Tinted(color_, alpha); }
  /// Any colour through the same tint and alpha.
  Color Tinted(Color base, float alpha) const;

 private:
  Color color_;
  Color stateTint_;
  bool raycastTarget_ = true;
};

}  // namespace engine
