/*
 * Turns the shop content file into a working ShopManager. Create reads the file anew on each call,
 * and Fill gives the manager the item list and pivot for its kind, plus the two sounds. When the
 * read fails, the error is logged and the manager is still returned, with no items filled in.
 */
#include "scenes/shop_managers.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "scenes/scene_content.h"
#include "scenes/templates.h"
#include "shop/shop_file.h"
#include "shop/shop_manager.h"

namespace glacium {

namespace {

// Where each kind's figure stands on the ice, as the art is drawn (from the bottom).
constexpr engine::Vector2 PENGUIN_PIVOT{0.5f, 0.02f};
constexpr engine::Vector2 SEAL_PIVOT{0.5f, 0.05f};
// The shop shows the skins large; drawn at this size they stay sharp on big screens.
constexpr float PICTURE_PIXELS_PER_UNIT = 320.0f;

std::vector<ShopItem> Items(const ShopManager& shop, const std::vector<ShopFile::Item>& authored,
                            engine::Vector2 pivot) {
  std::vector<ShopItem> items;
  for (const ShopFile::Item& item : authored) {
    // The same art serves twice: as the skin template, placed by `pivot`, and as the shop's
    // picture at its own pixel density.
    items.push_back(
        {item.id, item.cost, Templates::Skin(shop.SkinResourceName(item.id), item.art, pivot),
         engine::ArtLibrary::LoadSprite(item.art, {1.0f, 1.0f}, PICTURE_PIXELS_PER_UNIT), item.name,
         item.description});
  }
  return items;
}

void Fill(ShopManager& shop, const ShopFile::Content& content) {
  const auto& authored = shop.isSealShop ? content.sealShop : content.penguinShop;
  shop.shopItems = Items(shop, authored, shop.isSealShop ? SEAL_PIVOT : PENGUIN_PIVOT);
  shop.positiveSound = engine::AudioClip::Load(content.positiveSound);
  shop.negativeSound = engine::AudioClip::Load(content.negativeSound);
}

}  // namespace

ShopManager* ShopManagers::Create(engine::Scene& scene, bool isSealShop) {
  engine::GameObject* object =
      scene.CreateGameObject(isSealShop ? "SealShopManager" : "PenguinShopManager");
  auto* shop = object->AddComponent<ShopManager>();
  // Must be set before Fill, which chooses the list and the pivot by it.
  shop->isSealShop = isSealShop;
  ShopFile::Result read = ShopFile::Read(SceneContent::Path(CONTENT_FILE));
  if (read.content)
    Fill(*shop, *read.content);
  else
    engine::Log::Error("{0}", read.error);
  return shop;
}

void ShopManagers::EnsureCreated(engine::Scene& scene) {
  // Each kind has its own flag, so when one is already set up only the other is created.
  if (ShopManager::isFirstTimePenguinInit) Create(scene, false);
  if (ShopManager::isFirstTimeSealInit) Create(scene, true);
}

}  // namespace glacium
