/*
 * Derives a canvas's scale and rectangle from the current screen size on each call, so a resized
 * window needs no update step, and collects the active canvases in drawing order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/window.h"

namespace engine {

Vector2 Canvas::screenSize() const {
  if (Window* window = Window::Current()) return {float(window->width()), float(window->height())};
  return screenSize_;
}

float Canvas::scaleFactor() const {
  Vector2 size = screenSize();
  // A screen without area would give a scale of zero or less, so 1 is used.
  if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
  const Vector2 reference =
      portraitReference_ && size.y > size.x ? PORTRAIT_REFERENCE_RESOLUTION : REFERENCE_RESOLUTION;
  // A 1024x768 screen gives min(0.533, 0.711) = 0.533. At 1080x1920 the portrait reference gives
  // 1.333, the landscape one 0.5625.
  return std::min(size.x / reference.x, size.y / reference.y);
}

Rect Canvas::screenRect() const {
  Vector2 size = screenSize();
  return {0.0f, 0.0f, size.x, size.y};
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
  std::vector<Canvas*> canvases;
  Engine* engine = Engine::Current();
  if (!engine) return canvases;
  for (Scene* scene : engine->loadedScenes())
    for (const auto& object : scene->objects())
      if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled())
        canvases.push_back(canvas);
  // The stable sort keeps scene order among canvases of equal order.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  return canvases;
}

}  // namespace engine
