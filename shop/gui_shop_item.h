#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/shop_item.h"

namespace glacium {

class ShopManager;

/// The widgets of one shop entry: picture, name, description, price and one button whose
/// caption is the entry's state ("Buy", "Select", "Selected" in English). Registers itself with its
/// shop when created, at slot `listOrder`.
class GUIShopItem : public engine::Component {
 public:
  /// The keys of the three captions, which must read differently in every language.
  static constexpr const char* NOT_PURCHASED_KEY = "shop.buy";
  static constexpr const char* NOT_SELECTED_KEY = "shop.select";
  static constexpr const char* SELECTED_KEY = "shop.selected";
  static constexpr const char* REFUSAL_KEY = "shop.notEnoughPoints";
  static constexpr engine::Color BUY_COLOUR{0.2f, 0.55f, 0.9f};
  /// Darker than `BUY_COLOUR`, so the two differ in lightness and not only in hue, which
  /// red-green colour blindness weakens.
  static constexpr engine::Color SELECTED_COLOUR{0.1f, 0.45f, 0.22f};

  engine::Ref<engine::Image> imageRenderer;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descriptionText;
  /// The button's caption, which is also the entry's state.
  engine::Ref<engine::Text> buttonText;
  /// Shows the price.
  engine::Ref<engine::Text> cost;
  /// Receives the positive or the negative clip; the button's wiring plays it.
  engine::Ref<engine::AudioSource> buyAudioSource;
  /// Tinted by the entry's state, so "Selected" never looks like "Buy"; optional.
  engine::Ref<engine::Button> button;
  /// Says why a purchase was refused (`REFUSAL_KEY`), shown until the next click; optional.
  engine::Ref<engine::GameObject> refusalNote;
  /// Slot of this entry in its shop.
  int listOrder = 0;
  /// The entry belongs to the seal shop.
  bool isGreenlandSeal = false;

  /// The id of the item shown, -1 until one is assigned.
  std::int32_t Id() const { return id; }
  /// The button's caption; empty without a caption label.
  std::string Caption() const;

  /// Acts on the caption: buys, selects, or logs that there is nothing to do.
  void OnClick();
  /// Shows `item` and takes its id.
  void AssignData(const ShopItem& item);
  /// Caption "Select" when bought, "Buy" otherwise.
  void SetIsPurchased(bool isPurchased);
  /// Caption "Selected" when selected; otherwise "Select", except that "Buy" stays.
  void SetIsSelected(bool isSelected);
  /// Asks the penguin shop to buy this item; a bought item is selected at once.
  void PurchasePenguin();
  void PurchaseSeal();
  /// Makes this item the selected skin of its kind.
  void SelectPenguin();
  void SelectSeal();

  /// Resets the id and caption and registers with the game manager's shop of its kind.
  void Awake() override;

 private:
  /// The game manager's penguin or seal shop, or null after an error line.
  ShopManager* ShopOfKind(bool seal) const;
  void SetCaption(const std::string& caption);
  void Purchase(bool seal);
  void Select(bool seal);
  void GiveClip(const std::shared_ptr<engine::AudioClip>& clip);

  std::int32_t id = -1;
};

}  // namespace glacium
