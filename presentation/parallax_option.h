#pragma once

#include "engine/core/component.h"
#include "engine/core/vector3.h"

namespace glacium {

/// Parallax settings on the camera's object ("Main Camera"), read by every `ParallaxLayer`.
class ParallaxOption : public engine::Component {
 public:
  /// Layers follow the camera also while play is stopped and the scene is being set up.
  bool moveParallax = false;
  /// A camera position saved by the authoring tools.
  engine::Vector3 storedPosition;

  /// Saves the object's position in `storedPosition`.
  void SavePosition();
  /// Moves the object back to `storedPosition`.
  void RestorePosition();
};

}  // namespace glacium
