#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/template.h"

namespace engine {
class Sprite;
}

namespace glacium {

/// One authored item of a shop: a skin for sale.
struct ShopItem {
  /// Stored purchases and selections refer to it.
  std::int32_t id = 0;
  /// Price in points.
  std::int32_t cost = 0;
  /// The skin: the creature's template used in levels.
  engine::Template skinTemplate;
  /// The picture shown in the shop.
  std::shared_ptr<engine::Sprite> sprite;
  /// Text keys of the entry's name and description, looked up when the entry is filled.
  std::string name;
  std::string description;
};

}  // namespace glacium
