#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/ui/rect.h"

namespace engine {

/// The root of a screen layout. Layouts are authored in units of a 1920x1080 reference screen;
/// the canvas scales them to the real screen so one layout fits phones, tablets and desktops.
///
/// The scale is the smaller of the width ratio and the height ratio, so the whole reference
/// screen fits inside any window: at 4:3 or in portrait the width limits it and widgets along an
/// edge never run into each other; on a wide screen the height limits it. Anchors then place
/// widgets against the real screen edges.
class Canvas : public Component {
 public:
  /// The reference screen layouts are written for.
  static constexpr Vector2 REFERENCE_RESOLUTION{1920.0f, 1080.0f};

  /// A reference screen of phone proportions for portrait windows, for a canvas whose widgets
  /// have portrait places written for it: its texts then keep a size a child reads on a phone
  /// instead of shrinking with the landscape screen's width.
  static constexpr Vector2 PORTRAIT_REFERENCE_RESOLUTION{810.0f, 1440.0f};

  /// Canvases with a higher order draw later (on top) and get presses first.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  /// Screen size in pixels: the current window's drawable size, or what `SetScreenSize` gave
  /// when there is no window (layout tools and tests).
  Vector2 screenSize() const;
  void SetScreenSize(Vector2 size) { screenSize_ = size; }
  /// Whether a portrait window scales this canvas by `PORTRAIT_REFERENCE_RESOLUTION`.
  bool portraitReference() const { return portraitReference_; }
  void SetPortraitReference(bool on) { portraitReference_ = on; }
  /// Screen pixels per reference unit.
  float scaleFactor() const;
  /// The whole screen, in screen pixels.
  Rect screenRect() const;

  /// Every active canvas of the loaded scenes, in drawing order (sorting order, then scene
  /// order).
  static std::vector<Canvas*> ActiveCanvases();

 private:
  int sortingOrder_ = 0;
  bool portraitReference_ = false;
  Vector2 screenSize_ = REFERENCE_RESOLUTION;
};

}  // namespace engine
