#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "scenes/sprite_layer.h"

namespace glacium {

class GameManager;

/// The object templates of the level scene, made from content and art.
class Templates {
 public:
  /// Background scenery of one region, placed once at the world origin when a level starts:
  /// one child picture per layer.
  static engine::Template Background(const std::string& name,
                                     const std::vector<SpriteLayer>& layers);
  /// The penguin and seal skins under "penguin" and "seal" followed by the skin id, in the
  /// process-wide library; the first registration of a key stays.
  static void RegisterSkins();
  /// The pickups, hazards and the whale, into the manager's authored template fields.
  static void AssignPickups(GameManager& manager);
};

}  // namespace glacium
