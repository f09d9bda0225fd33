#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/texture_2d.h"

namespace engine {

/// How a mesh's surface looks: a texture (none: plain colour) multiplied by a colour.
struct Material {
  std::shared_ptr<Texture2D> texture;
  Color color;
};

}  // namespace engine
