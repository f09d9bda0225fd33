/*
 * Keeps the needle's two ends in world units from the latest placement and projects them at each
 * draw, so a moved camera needs no new placement.
 */
#include "instruments/probe_marker.h"

#include "engine/ui/ui_painter.h"

namespace glacium {

namespace {

// The needle's width in reference pixels of the canvas.
constexpr float WIDTH = 6.0f;

}  // namespace

void ProbeMarker::Place(float x, float bottom, float top) {
  bottom_ = {x, bottom, 0};
  top_ = {x, top, 0};
  placed_ = true;
}

void ProbeMarker::Draw(engine::UiPainter& painter, float alpha) {
  // Until the first placement the ends hold no position worth drawing.
  if (!placed_ || !camera) return;
  const engine::Vector3 from = camera->WorldToScreenPoint(bottom_);
  const engine::Vector3 to = camera->WorldToScreenPoint(top_);
  painter.DrawLine({from.x, from.y}, {to.x, to.y}, TintedColor(alpha), WIDTH * painter.scale());
}

}  // namespace glacium
