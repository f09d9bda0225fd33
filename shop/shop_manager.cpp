/*
 * Ties the stored points, purchases and selection to the entries on screen, for either the penguin
 * or the seal shop. Awake sizes the slots, entries then register into them, and PopulateData fills
 * them from the items at the same positions. Purchase and Select write to the stored preferences
 * first and then refresh the label or the captions. `isSealShop` picks the preferences and the
 * skin name used throughout, so it must be set before Awake.
 */
#include "shop/shop_manager.h"

#include "creatures/penguin_manager.h"
#include "engine/core/log.h"
#include "play/game_manager.h"
#include "play/glacium_resources.h"
#include "progress/prefs_manager.h"
#include "shop/gui_shop_item.h"

namespace glacium {

void ShopManager::Awake() {
  if (GameManager* manager = GameManager::Instance()) {
    engine::Ref<ShopManager> self(this);
    if (isSealShop)
      manager->SetSealShopManager(self);
    else
      manager->SetPenguinShopManager(self);
  } else {
    engine::Log::Error("SHOP MANAGER: No game manager to register the {0} shop with",
                       isSealShop ? SEAL_PREFIX : PENGUIN_PREFIX);
  }
  // Until this runs SlotCount() is 0 and RegisterShopItem turns every index away, so entries must
  // register afterwards. PopulateData relies on the list having one slot per item.
  guiShopItems.assign(shopItems.size(), nullptr);
  FirstTimeInit();
}

// Id 2 gives "penguin2" or "seal2". FirstTimeInit and SetSkinName both build the name here, so the
// selected skin's name matches the one its template is registered under.
std::string ShopManager::SkinResourceName(std::int32_t id) const {
  return (isSealShop ? SEAL_PREFIX : PENGUIN_PREFIX) + std::to_string(id);
}

const ShopItem* ShopManager::GetItemByID(std::int32_t id) const {
  for (const ShopItem& item : shopItems)
    if (item.id == id) return &item;
  return nullptr;
}

GUIShopItem* ShopManager::GuiShopItemAt(int index) const {
  if (index < 0 || index >= SlotCount()) return nullptr;
  return guiShopItems[std::size_t(index)].Get();
}

void ShopManager::RegisterShopItem(GUIShopItem& guiShopItem, int index) {
  if (index < 0 || index >= SlotCount()) {
    engine::Log::Info(
        "Gui Shop Item with 'list order: {0}' is out of range. Check to see if its in "
        "ShopManager 'shopItems'.",
        index);
    return;
  }
  guiShopItems[std::size_t(index)] = &guiShopItem;
}

bool ShopManager::IsPurchased(std::int32_t id) const {
  return isSealShop ? PrefsManager::IsSealPurchased(id) : PrefsManager::IsPenguinPurchased(id);
}

std::int32_t ShopManager::CurrentlySelected() const {
  return isSealShop ? PrefsManager::CurrentlySelectedSeal()
                    : PrefsManager::CurrentlySelectedPenguin();
}

// The conditional picks which of the penguin manager's two shared names is assigned.
void ShopManager::SetSkinName(std::int32_t id) const {
  (isSealShop ? PenguinManager::greenlandPenguinAltResource : PenguinManager::penguinResource) =
      SkinResourceName(id);
}

bool ShopManager::Purchase(std::int32_t id) {
  const ShopItem* item = GetItemByID(id);
  if (!item) {
    engine::Log::Error("SHOP MANAGER: No item with id {0} in the {1} shop", id,
                       isSealShop ? SEAL_PREFIX : PENGUIN_PREFIX);
    return false;
  }
  std::int32_t points = PrefsManager::Points();
  // A price equal to the total is accepted: 50 points and a cost of 50 leave 0.
  if (points < item->cost) return false;
  PrefsManager::SetPoints(points - item->cost);
  if (isSealShop)
    PrefsManager::SetSealPurchased(id, true);
  else
    PrefsManager::SetPenguinPurchased(id, true);
  if (engine::Text* label = pointsText()) label->SetText(std::to_string(PrefsManager::Points()));
  return true;
}

void ShopManager::Select(std::int32_t id) {
  SetSkinName(id);
  if (isSealShop) {
    PrefsManager::SetCurrentlySelectedSeal(id);
  } else {
    PrefsManager::SetCurrentlySelectedPenguin(id);
    // The penguin selection is not saved by its setter; without this a choice made just before
    // the game is closed would be lost.
    PrefsManager::Save();
  }
  for (const engine::Ref<GUIShopItem>& entry : guiShopItems)
    if (entry) entry->SetIsSelected(entry->Id() == id);
}

void ShopManager::PopulateData() {
  for (std::size_t i = 0; i < guiShopItems.size(); ++i) {
    GUIShopItem* entry = guiShopItems[i].Get();
    if (!entry) continue;
    const ShopItem& item = shopItems[i];
    // Comes first because it gives the entry its id, which the selection test below compares.
    entry->AssignData(item);
    if (IsPurchased(item.id)) entry->SetIsPurchased(true);
    if (CurrentlySelected() != entry->Id()) continue;
    if (isSealShop)
      entry->SelectSeal();
    else
      entry->SelectPenguin();
  }
}

void ShopManager::FirstTimeInit() {
  // A reference, so clearing it changes the shared flag and later shops of this kind in the same
  // run return early.
  bool& firstTime = isSealShop ? isFirstTimeSealInit : isFirstTimePenguinInit;
  if (!firstTime) return;
  firstTime = false;
  SetSkinName(CurrentlySelected());
  // The template library is one for the whole process, whichever object reaches it.
  GlaciumResources resources;
  for (std::size_t i = 0; i < shopItems.size(); ++i) {
    const ShopItem& item = shopItems[i];
    resources.AddTemplateToLibrary(item.skinTemplate, SkinResourceName(item.id), false);
    // Only the first item is stored as owned; the others just have their skins registered.
    if (i != 0) continue;
    if (isSealShop)
      PrefsManager::SetSealPurchased(item.id, true);
    else
      PrefsManager::SetPenguinPurchased(item.id, true);
  }
  engine::Log::Info("Hero Resource => Seal: {0}. Penguin: {1}",
                    PenguinManager::greenlandPenguinAltResource, PenguinManager::penguinResource);
}

}  // namespace glacium
