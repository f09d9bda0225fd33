#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace glacium {

/// The thickness probe in the picture: a thin upright needle through the ice at one x, drawn on
/// the instruments' canvas above their panel, so the panel never hides it.
class ProbeMarker : public engine::Graphic {
 public:
  /// Maps the needle's world ends to the screen.
  engine::Ref<engine::Camera> camera;

  ProbeMarker() : engine::Graphic(engine::Color(0.85f, 0.1f, 0.45f, 1.0f)) {}
  /// Draws the needle at `x` from `bottom` to `top`, in world units, from now on.
  void Place(float x, float bottom, float top);
  void Draw(engine::UiPainter& painter, float alpha) override;

 private:
  engine::Vector3 bottom_;
  engine::Vector3 top_;
  bool placed_ = false;
};

}  // namespace glacium
