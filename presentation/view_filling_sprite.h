#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/vector2.h"

namespace glacium {

/// Keeps a picture that travels with the camera (the sky) covering the whole view: when the
/// window's shape makes the view outgrow the authored size, the art is drawn again, larger and
/// at fewer pixels per unit, keeping its proportions. Sits on a child of the camera that has a
/// sprite renderer.
class ViewFillingSprite : public engine::Component {
 public:
  std::string art;
  /// The authored size and sharpness; the picture never shrinks below this size.
  engine::Vector2 size{1.0f, 1.0f};
  float pixelsPerUnit = 24.0f;
  engine::Vector2 pivot{0.5f, 0.5f};

  /// Redraws the art once the camera's view is larger than the picture.
  void LateUpdate() override;

 private:
  float scale_ = 1.0f;
};

}  // namespace glacium
