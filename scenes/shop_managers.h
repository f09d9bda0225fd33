#pragma once

namespace engine {
class Scene;
}

namespace glacium {

class ShopManager;

/// Makes the two shops' managers from `content/shop.json`: their items with the skin
/// templates and pictures, and the two sounds.
class ShopManagers {
 public:
  static constexpr const char* CONTENT_FILE = "shop.json";

  /// A new manager of the penguin shop (or the seal shop) on its own object of `scene`. Create
  /// it after the game manager it registers with. Bad content is logged and gives an empty shop.
  static ShopManager* Create(engine::Scene& scene, bool isSealShop);
  /// Creates the manager of each kind whose first-time set-up has not run yet in this run, so
  /// the skins are registered and named before the first level. Call it in every scene that can
  /// lead to a level, after the game manager.
  static void EnsureCreated(engine::Scene& scene);
};

}  // namespace glacium
