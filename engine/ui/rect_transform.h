#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

/// Places a widget inside its parent's rectangle (the parent's `RectTransform`, or the canvas).
/// Anchors are fractions of the parent rectangle; `anchoredPosition` (pivot from the anchor
/// point) and `sizeDelta` (size beyond the anchor box) are reference units that the canvas
/// scales. Equal anchors give a fixed-size widget; spread anchors stretch with the parent.
class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
  /// Sets both anchors to one point.
  void SetAnchors(Vector2 anchor) { anchorMin_ = anchorMax_ = anchor; }
  /// The point of the widget (0..1 of its own size, from the bottom-left) that is placed.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

  /// A whole placement: anchors, pivot, position and size, as the setters above take them.
  struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
  };
  /// Where the widget sits instead while its canvas is taller than wide (a portrait window), so
  /// a screen can stack what a landscape one sets side by side. None: one place for every shape.
  void SetPortraitPlacement(const Placement& placement) { portrait_ = placement; }

  /// The widget's rectangle in screen pixels (origin bottom-left), from the parent chain; a
  /// pressable widget's is at least `Selectable::MIN_TARGET_PIXELS` a side.
  Rect screenRect() const;
  /// The canvas this widget is laid out on (nearest on the object or its parents), or null.
  Canvas* canvas() const;

 private:
  Rect ParentRect(const Canvas& canvas) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  std::optional<Placement> portrait_;
};

}  // namespace engine
