/*
 * Turns a label's font size, the canvas scale and the process-wide text scale into pixel sizes,
 * and has `TextLayout::Fit` break the text for the box. `Measure` and `Draw` share the one layout
 * each label keeps, as long as the painter's scale equals the canvas's. Setters clear nothing: a
 * changed input shows as a different key at the next call.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
float processTextScale = 1.0f;
}  // namespace

float Text::textScale() {
  return processTextScale;
}

void Text::SetTextScale(float scale) {
  processTextScale = scale > 0.0f ? scale : 1.0f;
}

const TextLayout& Text::LayoutFor(float canvasScale, Rect box) const {
  int pixels = int(std::lround(float(fontSize_) * canvasScale * processTextScale));
  // The minimum follows the canvas, not the text scale: a larger text size never ends smaller
  // than the label at 100 % would.
  float authoredMinimum =
      bestFitMinSize_ > 0 ? float(bestFitMinSize_) : float(fontSize_) * DEFAULT_MIN_SHARE;
  // Font size 48, canvas scale 0.5 and text scale 1.5 give 36 `pixels` and a minimum of max(14,
  // min(10, 36)) = 14.
  int minimum =
      std::max(int(std::lround(authoredMinimum * canvasScale)), std::min(READABLE_PIXELS, pixels));
  LayoutKey key{ShownText(), bold_, pixels, minimum, int(box.width), int(box.height)};
  // An empty layout is not reused, so a font that could not be had is asked for again at the next
  // call.
  if (!(key == layoutKey_) || layout_.lines.empty()) {
    layout_ =
        TextLayout::Fit(key.text, bold_, pixels, minimum, float(key.width), float(key.height));
    layoutKey_ = std::move(key);
  }
  return layout_;
}

std::string Text::ShownText() const {
  if (!joinLinesInPortrait_) return text_;
  RectTransform* rt = rectTransform();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return text_;
  Vector2 screen = canvas->screenSize();
  if (screen.y <= screen.x) return text_;
  std::string joined = text_;
  std::replace(joined.begin(), joined.end(), '\n', ' ');
  return joined;
}

const TextLayout& Text::Measure() const {
  static const TextLayout none;
  RectTransform* rt = rectTransform();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return none;
  return LayoutFor(canvas->scaleFactor(), rt->screenRect());
}

void Text::Draw(UiPainter& painter, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect box = rt->screenRect();
  painter.DrawText(LayoutFor(painter.scale(), box), bold_, alignment_, box, TintedColor(alpha));
}

}  // namespace engine
