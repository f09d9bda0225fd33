#pragma once

namespace engine {
class Scene;
}

namespace glacium {

/// The level map: the Antarctic and the Greenland map with a button per level placed from
/// `content/map.json`, the star total, the information panel with Go, the switch between the
/// regions and the ways back to the menu and to each region's shop.
class MapScene {
 public:
  static constexpr const char* NAME = "Map";

  static void Build(engine::Scene& scene);
};

}  // namespace glacium
