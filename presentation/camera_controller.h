#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/render/camera.h"

namespace glacium {

class GlaciumSystem;

/// Frames the side view of a level: at creation the camera shows `bottomRightPosition` at its
/// bottom-right corner; once play begins `MoveCamera` pans it in one second to the framing that
/// shows `bottomLeftPosition` at the bottom-left corner. Sits on the camera's object; whoever
/// runs the level calls `MoveCamera`, the controller itself knows nothing of it.
class CameraController : public engine::Component {
 public:
  /// World point the left framing puts at the view's bottom-left corner; its z is the camera's z
  /// in both framings.
  engine::Vector3 bottomLeftPosition;
  /// World point the right framing puts at the view's bottom-right corner.
  engine::Vector3 bottomRightPosition;
  /// Camera position of the left framing, worked out at creation.
  engine::Vector3 cameraLeftPosition;
  /// Camera position of the right framing, worked out at creation.
  engine::Vector3 cameraRightPosition;
  /// Seconds of panning done; never reset, so the pan happens once per scene.
  float time = 0.0f;
  /// Narrowest and widest stretch of world the view may show (0: no bound). The camera's
  /// orthographic size follows the window's shape to stay inside them: a tall window still sees
  /// the whole sheet, a very wide one never runs past the scenery.
  float minViewWidth = 0.0f;
  float maxViewWidth = 0.0f;
  /// The sheet the view keeps in sight: when its highest surface climbs into the top
  /// `topClearance` of the view (where the score sits), the view widens, eased (at once with
  /// reduced motion), keeping the
  /// framed bottom corner where it is; it narrows again as the ice thins, never below the
  /// framing fitted to the window. None: the fitted framing only.
  engine::Ref<GlaciumSystem> glaciumSystem;
  /// Fraction of the view's height, from the top, kept clear of the sheet.
  float topClearance = 0.0f;
  /// Fraction of the remaining zoom done per second of game time.
  float zoomRate = 2.0f;

  engine::Vector3 BottomLeftPos() const { return bottomLeftPosition; }

  /// The camera position at which `cam` shows the world point `position` at the viewport point
  /// `viewPortPosition` ((0, 0) bottom-left, (1, 1) top-right), at the z of `bottomLeftPosition`.
  engine::Vector3 GetCameraPosition(const engine::Camera& cam, engine::Vector3 position,
                                    engine::Vector2 viewPortPosition) const;
  /// One frame of the pan from the right framing to the left one (with reduced motion the whole
  /// pan at once); nothing once it is done, or without a camera to frame.
  void MoveCamera();

  /// Works out both framings and moves the camera to the right one.
  void Awake() override;
  /// Frames the view again when the window has changed shape or the sheet has grown or thinned,
  /// keeping the pan's progress.
  void LateUpdate() override;
  /// The orthographic size that keeps the sheet's highest surface below the clear band at the
  /// top of the left framing; 0 without a sheet.
  float SheetSize() const;

 private:
  /// Fits the orthographic size to the window, then works out both framings.
  void Frame(engine::Camera& camera);
  engine::Vector3 PanPosition() const;

  bool framed_ = false;
  float authoredSize_ = 0.0f;
  float framedAspect_ = 0.0f;
  /// Size fitted to the window's shape, and the eased size the sheet asks for.
  float fittedSize_ = 0.0f;
  float sheetSize_ = 0.0f;
  bool sheetSeen_ = false;
};

}  // namespace glacium
