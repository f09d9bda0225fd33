#pragma once

#include "engine/core/component.h"

namespace glacium {

/// Keeps a camera's view inside a stretch of world widths whatever the window's shape: a tall
/// window is zoomed out until it shows `minViewWidth`, a very wide one zoomed in until it shows no
/// more than `maxViewWidth` (past which the scenery ends). Sits on the camera's object and keeps
/// its position; the authored orthographic size is the one used between the bounds.
class ViewWidthFit : public engine::Component {
 public:
  /// Narrowest and widest stretch of world the view may show (0: no bound).
  float minViewWidth = 0.0f;
  float maxViewWidth = 0.0f;

  /// The orthographic size that keeps a view of `aspect` (width over height) inside the bounds,
  /// `authored` where it already is.
  static float Fitted(float authored, float aspect, float minViewWidth, float maxViewWidth);

  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit();

  float authoredSize_ = 0.0f;
  float fittedAspect_ = 0.0f;
};

}  // namespace glacium
