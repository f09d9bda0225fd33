/*
 * Keeps the list of enabled cameras and converts points between world, screen and viewport space.
 * The conversions read the position, half height and pixel size afresh on each call, so a moved
 * camera or a resized window needs no notice.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/window.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled; OnDisable always runs before a camera goes.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() {
  auto& cameras = EnabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
  EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
  // When the front camera leaves, the one enabled next after it becomes main.
  std::erase(EnabledCameras(), this);
}

// WorldToScreenPoint divides by this size, so zero must not be stored; a refused value leaves the
// old one in place.
void Camera::SetOrthographicSize(float size) {
  if (size <= 0.0f) {
    Log::Error("Camera {0}: orthographic size {1} refused, it must be above 0", gameObject().name(),
               size);
    return;
  }
  orthographicSize_ = size;
}

int Camera::pixelWidth() const {
  if (fixedWidth_ > 0) return fixedWidth_;
  Window* window = Window::Current();
  // At least 1, because aspect and ScreenToViewportPoint divide by the pixel size.
  return window ? std::max(1, window->width()) : FALLBACK_WIDTH;
}

int Camera::pixelHeight() const {
  if (fixedHeight_ > 0) return fixedHeight_;
  Window* window = Window::Current();
  return window ? std::max(1, window->height()) : FALLBACK_HEIGHT;
}

void Camera::SetPixelSize(int width, int height) {
  // Both sizes are set or neither: 800 x 0 follows the window again.
  bool valid = width > 0 && height > 0;
  fixedWidth_ = valid ? width : 0;
  fixedHeight_ = valid ? height : 0;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 eye = transform().position();
  // One scale serves both axes. With half height 5 and 720 pixels it is 72, so a point 2 units
  // right of the eye lands 144 pixels right of the centre.
  float pixelsPerUnit = float(pixelHeight()) / (2.0f * orthographicSize_);
  return {(world.x - eye.x) * pixelsPerUnit + float(pixelWidth()) * 0.5f,
          (world.y - eye.y) * pixelsPerUnit + float(pixelHeight()) * 0.5f, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / float(pixelWidth()), screen.y / float(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector3 eye = transform().position();
  float halfHeight = orthographicSize_;
  float halfWidth = halfHeight * aspect();
  return {eye.x + (viewport.x - 0.5f) * 2.0f * halfWidth,
          eye.y + (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
}

RenderView Camera::view() const {
  return RenderView::Of(transform().position().xy(), orthographicSize_, pixelWidth(),
                        pixelHeight());
}

}  // namespace engine
