#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/render/sprite.h"

namespace glacium {

/// Keeps a picture that travels with the camera (the sky) covering the whole view: when the
/// window's shape makes the view outgrow the authored size, the art is drawn again, larger and
/// at fewer pixels per unit, keeping its proportions. Only the part of it in view is shown, so
/// the copy made at the size it is shown holds no more than the screen. Sits on a child of the
/// camera that has a sprite renderer.
class ViewFillingSprite : public engine::Component {
 public:
  std::string art;
  /// The authored size and sharpness; the picture never shrinks below this size.
  engine::Vector2 size{1.0f, 1.0f};
  float pixelsPerUnit = 24.0f;
  engine::Vector2 pivot{0.5f, 0.5f};

  /// Redraws the art once the camera's view is larger than the picture, and shows the part of
  /// it in view.
  void LateUpdate() override;

 private:
  /// The texture pixels of `whole_` inside a view of `viewSize` world units centred on the
  /// camera, to whole pixels; all of it when none is in view.
  engine::Sprite::Rect PartInView(engine::Vector2 viewSize) const;

  float scale_ = 0.0f;
  std::shared_ptr<engine::Sprite> whole_;
  engine::Sprite::Rect shown_{};
};

}  // namespace glacium
