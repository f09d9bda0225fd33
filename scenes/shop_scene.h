#pragma once

namespace engine {
class Scene;
}

namespace glacium {

/// The two skin shop scenes: a row of entries (picture, name, description, price and a buy or
/// select button), the point total and a way back to the map. Object names a script can click:
/// "Back", and "PenguinItem<i>Button" / "SealItem<i>Button" for the entry in slot i.
class ShopScene {
 public:
  static constexpr const char* PENGUIN_SHOP = "PenguinShop";
  static constexpr const char* SEAL_SHOP = "SealShop";

  static void BuildPenguinShop(engine::Scene& scene);
  static void BuildSealShop(engine::Scene& scene);
};

}  // namespace glacium
