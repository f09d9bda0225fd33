#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "scenes/sprite_layer.h"

namespace glacium {

/// The object templates of the level scene, made from content and art.
class Templates {
 public:
  /// Background scenery of one region, placed once at the world origin when a level starts:
  /// one child picture per layer.
  static engine::Template Background(const std::string& name,
                                     const std::vector<SpriteLayer>& layers);
};

}  // namespace glacium
