/*
 * Runs a shop scene from opening to exit: it tells the game manager which region the map shows
 * next, has the matching shop fill its entries, and displays the stored point total.
 */
#include "shop/gui_shop.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "play/game_manager.h"
#include "progress/prefs_manager.h"
#include "shop/shop_manager.h"

namespace glacium {

void GuiShop::Start() {
  GameManager* manager = GameManager::Instance();
  if (!manager) {
    engine::Log::Error("GUI SHOP: No game manager; the shop stays empty");
    return;
  }
  // The map opens on Greenland after the seal shop and on Antarctica after the penguin shop.
  manager->isOnGreenlandSystem = isSealShop;
  ShopManager* shop = isSealShop ? manager->SealShopManager() : manager->PenguinShopManager();
  if (!shop)
    engine::Log::Error("GUI SHOP: No {0} shop to fill the entries from",
                       isSealShop ? "seal" : "penguin");
  else
    shop->PopulateData();
  if (pointsText) pointsText->SetText(std::to_string(PrefsManager::Points()));
  // The shop keeps this label so that a later purchase can rewrite the total; without a shop the
  // total set above still shows.
  if (shop) shop->SetPointsText(pointsText);
}

void GuiShop::OnClickBack() {
  if (!engine::SceneManager::LoadScene(MAP_SCENE))
    engine::Log::Error("GUI SHOP: The scene \"{0}\" is not in the build order", MAP_SCENE);
}

}  // namespace glacium
