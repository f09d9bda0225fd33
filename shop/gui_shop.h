#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace glacium {

/// The controller of a shop scene: fills the entries from its shop, shows the point total and
/// leads back to the map.
class GuiShop : public engine::Component {
 public:
  /// The scene the back button opens.
  static inline const std::string MAP_SCENE = "Map";

  bool isSealShop = false;
  /// Shows the point total; the shop updates it after a purchase.
  engine::Ref<engine::Text> pointsText;

  /// Points the map at this shop's region, fills the entries and shows the point total.
  void Start() override;
  /// Opens the map.
  void OnClickBack();
};

}  // namespace glacium
