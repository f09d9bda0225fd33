#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vector3.h"
#include "engine/render/render_view.h"

namespace engine {

/// An orthographic camera looking along z from its transform's position. Screen points are in
/// pixels with the origin at the bottom-left; viewport points run from (0,0) bottom-left to (1,1)
/// top-right. z passes through every conversion unchanged.
class Camera : public Component {
 public:
  /// Size the conversions assume when no window is open and none was set.
  static constexpr int FALLBACK_WIDTH = 1280;
  /// Height the conversions assume when no window is open and none was set.
  static constexpr int FALLBACK_HEIGHT = 720;

  /// The first enabled camera of the loaded scenes (the first one enabled), or null.
  static Camera* main();

  /// Half the height of the view in world units.
  float orthographicSize() const { return orthographicSize_; }
  /// Sets the half height; values at or below zero are refused.
  void SetOrthographicSize(float size);
  /// The colour the frame is cleared with.
  Color backgroundColor() const { return backgroundColor_; }
  /// Sets the clearing colour.
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  /// Pixel width of the target: the size set with `SetPixelSize`, else the window's drawable size.
  int pixelWidth() const;
  /// Pixel height of the target, chosen the same way.
  int pixelHeight() const;
  /// Fixes the target size (tests and offscreen tools); 0 x 0 follows the window again.
  void SetPixelSize(int width, int height);
  /// Width over height of the target.
  float aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

  /// A world point to screen pixels.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// Screen pixels to a world point.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// Screen pixels to viewport coordinates.
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  /// Viewport coordinates to a world point.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

  /// The world rectangle in view and its map to the renderer's pixels.
  RenderView view() const;

  /// Joins the enabled cameras (for `main`).
  void OnEnable() override;
  /// Leaves the enabled cameras.
  void OnDisable() override;

 private:
  float orthographicSize_ = 5.0f;
  Color backgroundColor_{120 / 255.0f, 170 / 255.0f, 220 / 255.0f, 1.0f};
  int fixedWidth_ = 0;
  int fixedHeight_ = 0;
};

}  // namespace engine
