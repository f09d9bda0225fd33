#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glacium {

/// The shop content file, `content/shop.json`:
///   {"positiveSound": "audio/buy.wav", "negativeSound": "audio/refuse.wav",
///    "penguinShop": [{"id": 0, "cost": 0, "name": "items.penguin.0.name",
///                     "description": "items.penguin.0.description",
///                     "art": "art/penguin_classic.svg"}, ...],
///    "sealShop": [...]}
/// Each shop lists at least one item, the first with id 0 (the one every player owns), no id
/// twice, and no negative price; every field of an item is required. `name` and `description`
/// are text keys, their words in `locale/<language>.json`.
class ShopFile {
 public:
  /// One item as authored; `art` is the skin's picture under the asset folder.
  struct Item {
    std::int32_t id = 0;
    std::int32_t cost = 0;
    std::string name;
    std::string description;
    std::string art;
  };
  struct Content {
    std::string positiveSound;
    std::string negativeSound;
    std::vector<Item> penguinShop;
    std::vector<Item> sealShop;
  };
  /// The content, or the one-line message naming the file, the field and the problem.
  struct Result {
    std::optional<Content> content;
    std::string error;
  };

  static Result Read(const std::string& path);
};

}  // namespace glacium
