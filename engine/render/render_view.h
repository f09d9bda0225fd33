#pragma once

#include "engine/core/vector2.h"
#include "engine/render/affine_2d.h"
#include "engine/render/bounds.h"

namespace engine {

/// What a camera sees this frame: the world rectangle in view and the map from world units to
/// the renderer's pixels (origin top-left, y down, as SDL draws).
struct RenderView {
  /// The world rectangle in view.
  Bounds world;
  /// Pixels per world unit.
  float pixelsPerUnit = 1.0f;
  /// World point to renderer pixel.
  Affine2D worldToPixels;

  /// The view of a rectangle centred on `center`, `halfHeight` world units above and below it,
  /// shown on `width` x `height` pixels.
  static RenderView Of(Vector2 center, float halfHeight, int width, int height) {
    RenderView view;
    view.pixelsPerUnit = float(height) / (2.0f * halfHeight);
    Vector2 half{float(width) / (2.0f * view.pixelsPerUnit), halfHeight};
    view.world = {center - half, center + half};
    // Flips y: world up is pixel rows going up the screen.
    view.worldToPixels = {view.pixelsPerUnit,
                          0.0f,
                          0.0f,
                          -view.pixelsPerUnit,
                          float(width) * 0.5f - center.x * view.pixelsPerUnit,
                          float(height) * 0.5f + center.y * view.pixelsPerUnit};
    return view;
  }
};

}  // namespace engine
