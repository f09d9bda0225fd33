#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "shop/shop_item.h"

namespace glacium {

class GUIShopItem;

/// The logic of one shop, penguin skins or seal skins: buying with the point total, selecting
/// the skin the next levels use, and filling the shop scene's entries. Registers itself with the
/// game manager when created; the first creation of each kind in a run also registers that
/// kind's skins in the template library and sets the skin name the penguin manager looks up.
class ShopManager : public engine::Component {
 public:
  /// Resource-name prefix of penguin skins ("penguin" + id).
  static inline const std::string PENGUIN_PREFIX = "penguin";
  /// Resource-name prefix of seal skins ("seal" + id).
  static inline const std::string SEAL_PREFIX = "seal";

  /// The penguin shop's first-time set-up has not run yet in this run of the program.
  static inline bool isFirstTimePenguinInit = true;
  /// The same for the seal shop.
  static inline bool isFirstTimeSealInit = true;

  /// False: the penguin shop; true: the seal shop.
  bool isSealShop = false;
  /// Given to an entry's sound source after a selection.
  std::shared_ptr<engine::AudioClip> positiveSound;
  /// Given to an entry's sound source after a refused purchase.
  std::shared_ptr<engine::AudioClip> negativeSound;
  /// The items, in shop order; slot i of the entries shows item i.
  std::vector<ShopItem> shopItems;

  const std::shared_ptr<engine::AudioClip>& PositiveSound() const { return positiveSound; }
  const std::shared_ptr<engine::AudioClip>& NegativeSound() const { return negativeSound; }
  /// The label that shows the point total after a purchase; may be null.
  engine::Text* pointsText() const { return pointsText_.Get(); }
  void SetPointsText(engine::Ref<engine::Text> label) { pointsText_ = std::move(label); }

  /// The resource name of a skin of this shop's kind: the prefix followed by `id`.
  std::string SkinResourceName(std::int32_t id) const;

  /// The first item with that id, or null.
  const ShopItem* GetItemByID(std::int32_t id) const;
  /// Puts `guiShopItem` into slot `index`; an index outside the items is logged and skipped.
  void RegisterShopItem(GUIShopItem& guiShopItem, int index);
  /// Buys the item when the point total covers its price: lowers the total (saved), stores the
  /// item as bought and shows the new total. False, with nothing changed, otherwise.
  bool Purchase(std::int32_t id);
  /// Makes `id` the selected skin (stored and saved) and sets every entry's caption.
  void Select(std::int32_t id);
  /// Fills every registered entry from its item and the stored purchases and selection.
  void PopulateData();
  /// Once per run for each kind: sets the skin name from the stored selection, registers the
  /// skins (an existing name is kept) and stores the first item as owned.
  void FirstTimeInit();

  /// The entry in slot `index`, or null.
  GUIShopItem* GuiShopItemAt(int index) const;
  int SlotCount() const { return int(guiShopItems.size()); }

  /// Registers with the game manager, makes one empty slot per item, and runs `FirstTimeInit`.
  void Awake() override;

 private:
  bool IsPurchased(std::int32_t id) const;
  std::int32_t CurrentlySelected() const;
  void SetSkinName(std::int32_t id) const;

  std::vector<engine::Ref<GUIShopItem>> guiShopItems;
  engine::Ref<engine::Text> pointsText_;
};

}  // namespace glacium
