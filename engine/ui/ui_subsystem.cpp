/*
 * Draws the active canvases by walking their object trees, then puts the focus ring over them, all
 * within one painter frame. Opacity is handed down the tree as a product of the enabled group
 * alphas. At each object, tints are refreshed before its graphics are drawn, and its children
 * follow on top.
 */
#include "engine/ui/ui_subsystem.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {
constexpr Color RING_OUTER{0.04f, 0.08f, 0.22f};
constexpr Color RING_INNER{1.0f, 0.8f, 0.05f};
constexpr float RING_GAP = 6.0f;       // reference units between the widget and the ring
constexpr float RING_BAND = 9.0f;      // reference units, each band
constexpr float RING_MIN_BAND = 2.0f;  // pixels, so a small window still shows it
}  // namespace

UiSubsystem::UiSubsystem(Window& window) : window_(window), painter_(window.renderer()) {}

void UiSubsystem::Render() {
  painter_.BeginFrame(window_.height());
  for (Canvas* canvas : Canvas::ActiveCanvases()) {
    // Set for each canvas before its tree is drawn, as widgets size their borders by it.
    painter_.SetScale(canvas->scaleFactor());
    DrawTree(canvas->gameObject(), 1.0f);
  }
  DrawFocusRing();
  painter_.EndFrame();
}

void UiSubsystem::DrawFocusRing() {
  // Any missing link, from visible focus to widget, rectangle or canvas, leaves the ring out.
  Selectable* focused = eventSystem_.focusVisible() ? eventSystem_.focused() : nullptr;
  RectTransform* rect = focused ? focused->rectTransform() : nullptr;
  Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return;
  float scale = canvas->scaleFactor();
  // At a scale of 0.1 a band would be 0.9 pixels, so it is raised to 2.
  float band = std::max(RING_BAND * scale, RING_MIN_BAND);
  float gap = RING_GAP * scale;
  Rect inner = rect->screenRect();
  // DrawBorder paints inwards, so the rectangle is grown by the gap and both bands. At scale 1
  // that is 24 on each side, and a widget 100 wide gets a ring 148 wide.
  Rect ring{inner.x - gap - 2 * band, inner.y - gap - 2 * band, inner.width + 2 * (gap + 2 * band),
            inner.height + 2 * (gap + 2 * band)};
  painter_.DrawBorder(ring, RING_OUTER, band);
  painter_.DrawBorder({ring.x + band, ring.y + band, ring.width - 2 * band, ring.height - 2 * band},
                      RING_INNER, band);
}

void UiSubsystem::DrawTree(GameObject& object, float alpha) {
  // An inactive object hides its whole subtree, as the walk stops here.
  if (!object.activeSelf()) return;
  // Walks the component list itself: the frame makes no lists of its own.
  const auto& components = object.components();
  // All groups are multiplied in before anything draws, so component order does not matter. Two
  // nested groups of 0.5 leave 0.25.
  for (const auto& c : components)
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled())
      alpha *= group->alpha();
  if (alpha <= 0.0f) return;
  // A separate pass, so that graphics placed before the selectable in the list also draw with this
  // frame's tint.
  for (const auto& c : components)
    if (auto* selectable = dynamic_cast<Selectable*>(c.get())) selectable->RefreshTint();
  for (const auto& c : components)
    if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->enabled())
      graphic->Draw(painter_, alpha);
  // Alpha is passed by value, so a child's group does not affect its siblings.
  for (Transform* child : object.transform().children()) DrawTree(child->gameObject(), alpha);
}

}  // namespace engine
