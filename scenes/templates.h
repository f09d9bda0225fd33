#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/core/vector2.h"
#include "scenes/sprite_layer.h"

namespace glacium {

class CreatureDirector;

/// The object templates of the level scene, made from content and art.
class Templates {
 public:
  /// Background scenery of one region, placed once at the world origin when a level starts:
  /// one child picture per layer.
  static engine::Template Background(const std::string& name,
                                     const std::vector<SpriteLayer>& layers);
  /// A rider of the ice (a penguin or seal skin) registered under `name`: the picture `art`,
  /// one unit tall with `pivot` on the ice surface, on the "Penguin" physics layer with a body
  /// that meets pickups, and the animation controller the penguin manager feeds.
  static engine::Template Skin(const std::string& name, const std::string& art,
                               engine::Vector2 pivot);
  /// The pickups, hazards and the whale, into the director's authored template fields.
  static void AssignPickups(CreatureDirector& director);
};

}  // namespace glacium
