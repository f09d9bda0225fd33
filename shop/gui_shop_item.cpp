/*
 * Drives one shop entry, using the button's caption as its only record of state: a click compares
 * the caption with the three localized texts and buys, selects or does nothing. Purchases and
 * selections go to the shop, which calls back into `SetIsSelected` on its registered entries, so
 * one click can change several captions. The caption must have been written in the language active
 * when it is compared.
 */
#include "shop/gui_shop_item.h"

#include "engine/core/log.h"
#include "locale/locale.h"
#include "play/game_manager.h"
#include "shop/shop_manager.h"

namespace glacium {

void GUIShopItem::Awake() {
  id = -1;
  SetIsPurchased(false);
  if (ShopManager* shop = ShopOfKind(isGreenlandSeal)) shop->RegisterShopItem(*this, listOrder);
}

ShopManager* GUIShopItem::ShopOfKind(bool seal) const {
  GameManager* manager = GameManager::Instance();
  ShopManager* shop = nullptr;
  if (manager) shop = seal ? manager->SealShopManager() : manager->PenguinShopManager();
  if (!shop)
    engine::Log::Error("GUI SHOP ITEM: No {0} shop for the entry at list order {1}",
                       seal ? "seal" : "penguin", listOrder);
  return shop;
}

// Without a caption label this is empty, which matches no state, so `OnClick` ends in its error
// branch.
std::string GUIShopItem::Caption() const {
  return buttonText ? buttonText->text() : std::string();
}

void GUIShopItem::SetCaption(const std::string& caption) {
  if (buttonText) buttonText->SetText(caption);
  if (button)
    button->SetColor(caption == Locale::Text(SELECTED_KEY) ? SELECTED_COLOUR : BUY_COLOUR);
}

void GUIShopItem::AssignData(const ShopItem& item) {
  id = item.id;
  if (imageRenderer) imageRenderer->SetSprite(item.sprite);
  if (nameText) nameText->SetText(Locale::Text(item.name));
  if (descriptionText) descriptionText->SetText(Locale::Text(item.description));
  if (cost) cost->SetText(std::to_string(item.cost));
}

void GUIShopItem::SetIsPurchased(bool isPurchased) {
  SetCaption(isPurchased ? Locale::Text(NOT_SELECTED_KEY) : Locale::Text(NOT_PURCHASED_KEY));
}

// The shop calls this on every registered entry after a selection, including skins not yet bought.
// Those must keep "Buy": turned into "Select", they could be taken without paying.
void GUIShopItem::SetIsSelected(bool isSelected) {
  if (isSelected)
    SetCaption(Locale::Text(SELECTED_KEY));
  else if (Caption() != Locale::Text(NOT_PURCHASED_KEY))
    SetCaption(Locale::Text(NOT_SELECTED_KEY));
}

void GUIShopItem::OnClick() {
  if (refusalNote) refusalNote->SetActive(false);
  std::string caption = Caption();
  if (caption == Locale::Text(NOT_PURCHASED_KEY)) {
    isGreenlandSeal ? PurchaseSeal() : PurchasePenguin();
  } else if (caption == Locale::Text(NOT_SELECTED_KEY)) {
    isGreenlandSeal ? SelectSeal() : SelectPenguin();
  } else if (caption == Locale::Text(SELECTED_KEY)) {
    engine::Log::Info("Already Selected");
  } else {
    engine::Log::Error("Button Case Not Found");
  }
}

void GUIShopItem::GiveClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (buyAudioSource) buyAudioSource->SetClip(clip);
}

// A refusal leaves the caption at "Buy", so the next click tries again. A success goes straight on
// to `Select`, whose positive clip serves for the purchase too.
void GUIShopItem::Purchase(bool seal) {
  ShopManager* shop = ShopOfKind(seal);
  if (!shop) return;
  if (!shop->Purchase(id)) {
    GiveClip(shop->NegativeSound());
    if (refusalNote) refusalNote->SetActive(true);
    return;
  }
  SetIsPurchased(true);
  Select(seal);
}

// `shop->Select` sets the captions by calling back into the entries, so none is set here.
void GUIShopItem::Select(bool seal) {
  ShopManager* shop = ShopOfKind(seal);
  if (!shop) return;
  shop->Select(id);
  GiveClip(shop->PositiveSound());
}

void GUIShopItem::PurchasePenguin() {
  Purchase(false);
}

void GUIShopItem::PurchaseSeal() {
  Purchase(true);
}

void GUIShopItem::SelectPenguin() {
  Select(false);
}

void GUIShopItem::SelectSeal() {
  Select(true);
}

}  // namespace glacium
