/*
 * Turns bounds on the visible world width into an orthographic size, again whenever the aspect
 * changes.
 */
#include "presentation/view_width_fit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace glacium {

// The view is 2 * size * aspect wide: at aspect 1 and a minimum of 20, an authored 5 becomes 10.
float ViewWidthFit::Fitted(float authored, float aspect, float minViewWidth, float maxViewWidth) {
  if (aspect <= 0.0f) return authored;
  float size = authored;
  if (minViewWidth > 0.0f) size = std::max(size, minViewWidth / (2.0f * aspect));
  if (maxViewWidth > 0.0f) size = std::min(size, maxViewWidth / (2.0f * aspect));
  return size;
}

void ViewWidthFit::Awake() {
  // Read before `Fit` changes it, so later fits start from the authored size.
  if (auto* camera = GetComponent<engine::Camera>()) authoredSize_ = camera->orthographicSize();
  Fit();
}

void ViewWidthFit::LateUpdate() {
  Fit();
}

void ViewWidthFit::Fit() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera || camera->aspect() == fittedAspect_) return;
  fittedAspect_ = camera->aspect();
  camera->SetOrthographicSize(Fitted(authoredSize_, fittedAspect_, minViewWidth, maxViewWidth));
}

}  // namespace glacium
