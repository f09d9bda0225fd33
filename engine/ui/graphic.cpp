/*
 * Looks up the widget's rectangle and multiplies colours by the state tint; the `alpha` passed in
 * scales only the alpha channel.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Color Graphic::Tinted(Color base, float alpha) const {
  return {base.r * stateTint_.r, base.g * stateTint_.g, base.b * stateTint_.b,
          base.a * stateTint_.a * alpha};
}

}  // namespace engine
