#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/texture_2d.h"

namespace engine {

/// How a mesh's surface looks: a texture (none: plain colour) multiplied by a colour.
struct Material {
  /// The surface picture; null draws the colour alone.
  std::shared_ptr<Texture2D> texture;
  /// Multiplies the texture (or is the surface).
  Color color;
};

}  // namespace engine
