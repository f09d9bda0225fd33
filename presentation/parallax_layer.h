#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector3.h"
#include "presentation/parallax_option.h"

namespace glacium {

/// A background layer that moves by a fraction of the camera's movement, so distant scenery lags
/// behind. It follows the object named "Main Camera", which must carry a `ParallaxOption`; without
/// one the layer stays where it is. With reduced motion it moves as the camera does, so it
/// stands still in the view.
class ParallaxLayer : public engine::Component {
 public:
  /// Share of the camera's horizontal movement the layer follows.
  float speedX = 0.0f;
  /// Share of the camera's vertical movement the layer follows.
  float speedY = 0.0f;
  /// The layer moves against the camera instead of with it.
  bool moveInOppositeDirection = false;
  /// Camera position at the layer's last move.
  engine::Vector3 previousCameraPosition;
  /// `moveParallax` of the options as seen in the previous frame.
  bool previousMoveParallax = false;
  /// The camera's parallax options; they sit on the camera's object.
  engine::Ref<ParallaxOption> options;

  /// Where the camera is: the transform of the options' object, or null without options.
  engine::Transform* cameraTransform() const;

  /// Finds the camera and its options and starts from the camera's position.
  void OnEnable() override;
  /// Follows the camera while playing, or while the options say so when play is stopped.
  void Update() override;

 private:
  bool warned_ = false;
};

}  // namespace glacium
