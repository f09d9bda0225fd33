#include "presentation/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "presentation/view_width_fit.h"
#include "simulation/glacium_system.h"

namespace glacium {

namespace {

// Exact at both ends, so the pan ends precisely on the left framing.
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
  return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}

}  // namespace

engine::Vector3 CameraController::GetCameraPosition(const engine::Camera& cam,
                                                    engine::Vector3 position,
                                                    engine::Vector2 viewPortPosition) const {
  engine::Vector3 shown = cam.ViewportToWorldPoint({viewPortPosition.x, viewPortPosition.y, 0.0f});
  // Moving the camera shifts the view by the same amount: if the corner shows x = 10 and must show
  // x = 30, the camera moves 20 to the right.
  engine::Vector3 result = cam.transform().position() + (position - shown);
  result.z = bottomLeftPosition.z;
  return result;
}

void CameraController::Awake() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) {
    engine::Log::Error("CameraController {0}: no camera on this object; the view is not framed",
                       gameObject().name());
    return;
  }
  authoredSize_ = camera->orthographicSize();
  Frame(*camera);
  transform().SetPosition(cameraRightPosition);
}

void CameraController::Frame(engine::Camera& camera) {
  framedAspect_ = camera.aspect();
  fittedSize_ = ViewWidthFit::Fitted(authoredSize_, framedAspect_, minViewWidth, maxViewWidth);
  float shown = std::max(fittedSize_, sheetSize_);
  camera.SetOrthographicSize(shown);
  // A window narrower than the authored framing (a portrait one) shows more height than the
  // framing asks for: half of it goes below the framing points, so the ice stands near the
  // middle of the view instead of in its bottom quarter.
  float raised = std::max(0.0f, fittedSize_ - authoredSize_) / (2.0f * shown);
  // Both framings are measured from where the camera stands now; the difference is what counts.
  cameraRightPosition = GetCameraPosition(camera, bottomRightPosition, {1.0f, raised});
  cameraLeftPosition = GetCameraPosition(camera, bottomLeftPosition, {0.0f, raised});
  framed_ = true;
}

float CameraController::SheetSize() const {
  if (!glaciumSystem) return 0.0f;
  bool any = false;
  float highest = 0.0f;
  for (const IceBlock& block : glaciumSystem->iceBlocks) {
    if (block.destroyFlag) continue;
    highest = any ? std::max(highest, block.elevation) : block.elevation;
    any = true;
  }
  float clearHeight = 1.0f - std::clamp(topClearance, 0.0f, 0.9f);
  // With the bottom at -6, the highest surface at 12 and a clearance of 0.25, the size is 18 / 1.5
  // = 12: the view spans -6 to 18 and the ice ends at three quarters of it.
  return any ? (highest - bottomLeftPosition.y) / (2.0f * clearHeight) : 0.0f;
}

void CameraController::LateUpdate() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!framed_ || !camera) return;
  float before = std::max(fittedSize_, sheetSize_);
  float sheet = SheetSize();
  float target = std::max(fittedSize_, sheet);
  // The first sheet seen is framed at once: the level opens on it instead of zooming out to it
  // (and every picture drawn scaled while it does). With reduced motion the view jumps to each
  // new framing instead of gliding there.
  bool first = !sheetSeen_ && sheet > 0.0f;
  sheetSeen_ = sheetSeen_ || sheet > 0.0f;
  float step = first || engine::Application::reduceMotion()
                   ? 1.0f
                   : std::clamp(zoomRate * engine::Time::deltaTime(), 0.0f, 1.0f);
  sheetSize_ = std::lerp(std::max(fittedSize_, sheetSize_), target, step);
  bool reshaped = camera->aspect() != framedAspect_;
  if (!reshaped && std::fabs(std::max(fittedSize_, sheetSize_) - before) < 1e-4f) return;
  Frame(*camera);
  transform().SetPosition(PanPosition());
}

engine::Vector3 CameraController::PanPosition() const {
  // The last pan step can carry time past 1; the clamp still lands on the left framing.
  return Lerp(cameraRightPosition, cameraLeftPosition, std::clamp(time, 0.0f, 1.0f));
}

void CameraController::MoveCamera() {
  if (!framed_ || time >= 1.0f) return;
  time = engine::Application::reduceMotion() ? 1.0f : time + engine::Time::deltaTime();
  transform().SetPosition(PanPosition());
}

}  // namespace glacium
