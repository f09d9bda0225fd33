/*
 * Works out a widget's screen rectangle from its anchors, pivot and size. Nothing is cached:
 * `screenRect` asks the parent for its rectangle, which asks its own parent, up to the canvas, so
 * a change higher up shows at the next call and deep trees cost more.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace engine {

Canvas* RectTransform::canvas() const {
  for (Transform* t = &gameObject().transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
  return nullptr;
}

Rect RectTransform::ParentRect(const Canvas& canvas) const {
  if (&canvas.gameObject() == &gameObject()) return canvas.screenRect();
  Transform* parent = gameObject().transform().parent();
  // Only the direct parent is looked at; one without a `RectTransform` means the whole canvas is
  // used.
  if (auto* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr)
    return parentRect->screenRect();
  return canvas.screenRect();
}

Rect RectTransform::screenRect() const {
  Canvas* owner = canvas();
  if (!owner) return {};
  // The canvas object itself always covers the screen.
  if (&owner->gameObject() == &gameObject()) return owner->screenRect();
  float scale = owner->scaleFactor();
  Vector2 screen = owner->screenSize();
  // The portrait placement replaces all five values together. A square screen counts as landscape.
  Placement place = portrait_ && screen.y > screen.x
                        ? *portrait_
                        : Placement{anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_};
  const Vector2& anchorMin = place.anchorMin;
  const Vector2& anchorMax = place.anchorMax;
  const Vector2& pivot = place.pivot;
  Rect parent = ParentRect(*owner);
  Vector2 boxMin{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
  Vector2 boxMax{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
  // Anchors 0 and 1 in an 800 pixel parent, with `sizeDelta` -40 at scale 2, give 800 - 80 = 720.
  Vector2 size = boxMax - boxMin + place.sizeDelta * scale;
  // Must precede the corner calculation, so that the growth spreads around the pivot: 20 wide with
  // pivot 0.5 gains 12 on both sides.
  if (gameObject().GetComponent<Selectable>()) {
    size.x = std::max(size.x, Selectable::MIN_TARGET_PIXELS);
    size.y = std::max(size.y, Selectable::MIN_TARGET_PIXELS);
  }
  Vector2 pivotAt{boxMin.x + (boxMax.x - boxMin.x) * pivot.x + place.anchoredPosition.x * scale,
                  boxMin.y + (boxMax.y - boxMin.y) * pivot.y + place.anchoredPosition.y * scale};
  return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

}  // namespace engine
