/*
 * Turns the shop's JSON file into checked content or an error message, not a partly filled result.
 * Read loads the document and passes one reader through the checks for the sounds and both item
 * lists, and the helpers report problems to that reader. Its ok() state links the steps: Require
 * refuses to go on once it is false, and Read tests it at the end before handing out the content.
 */
#include "shop/shop_file.h"

#include <set>

#include "engine/platform/asset_folder.h"
#include "simulation/json_reader.h"

namespace glacium {

namespace {

// Fails at the key's own path when it is absent, but returns quietly if the reader has already
// failed, so no "missing" message follows an earlier problem.
bool Require(JsonReader& r, const Json& object, const std::string& path, const char* key) {
  if (!r.ok()) return false;
  if (JsonReader::Find(object, key)) return true;
  return r.Fail(JsonReader::Child(path, key), "missing");
}

bool RequireText(JsonReader& r, const Json& object, const std::string& path, const char* key,
                 std::string& out) {
  if (!Require(r, object, path, key) || !r.ReadString(object, path, key, out)) return false;
  if (out.empty()) return r.Fail(JsonReader::Child(path, key), "must not be empty");
  return true;
}

bool ReadItem(JsonReader& r, const Json& object, const std::string& at, ShopFile::Item& item) {
  int id = 0;
  int cost = 0;
  // The chain stops at the first check that fails, and `item` gets its id and price only when all
  // have passed. A description must be present but may be empty, unlike the name and art.
  if (!r.RequireObject(object, at) ||
      !r.OnlyKeys(object, at, {"id", "cost", "name", "description", "art"}) ||
      !Require(r, object, at, "id") || !r.ReadInt(object, at, "id", id, 0) ||
      !Require(r, object, at, "cost") || !r.ReadInt(object, at, "cost", cost, 0) ||
      !RequireText(r, object, at, "name", item.name) || !Require(r, object, at, "description") ||
      !r.ReadString(object, at, "description", item.description) ||
      !RequireText(r, object, at, "art", item.art) ||
      !r.CheckFileName(JsonReader::Child(at, "art"), engine::AssetFolder::root(), item.art)) {
    return false;
  }
  item.id = id;
  item.cost = cost;
  return true;
}

void ReadShop(JsonReader& r, const Json& root, const char* key, std::vector<ShopFile::Item>& out) {
  if (!Require(r, root, "$", key)) return;
  const Json* list = r.FindArray(root, "$", key);
  if (!list) return;
  std::string at = JsonReader::Child("$", key);
  // The stored selection starts at 0, so the first item is the one every player owns.
  if (list->empty()) {
    r.Fail(at, "a shop needs at least one item");
    return;
  }
  std::set<std::int32_t> ids;
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string itemAt = JsonReader::Element(at, i);
    ShopFile::Item item;
    if (!ReadItem(r, (*list)[i], itemAt, item)) return;
    std::string idAt = JsonReader::Child(itemAt, "id");
    if (i == 0 && item.id != 0) {
      r.Fail(idAt, "the first item must have id 0");
      return;
    }
    // The insertion reports false for an id already in the set: with ids 0, 3, 3 the third item
    // fails.
    if (!ids.insert(item.id).second) {
      r.Fail(idAt, "id " + std::to_string(item.id) + " is used by an earlier item");
      return;
    }
    // Items stored here before a later one fails are dropped by Read with the rest of the content.
    out.push_back(std::move(item));
  }
}

}  // namespace

ShopFile::Result ShopFile::Read(const std::string& path) {
  JsonReader r(path);
  std::optional<Json> root = r.Load();
  if (!root) return {std::nullopt, r.error()};
  Content content;
  r.OnlyKeys(*root, "$", {"positiveSound", "negativeSound", "penguinShop", "sealShop"});
  RequireText(r, *root, "$", "positiveSound", content.positiveSound);
  RequireText(r, *root, "$", "negativeSound", content.negativeSound);
  r.CheckFileName("$.positiveSound", engine::AssetFolder::root(), content.positiveSound);
  r.CheckFileName("$.negativeSound", engine::AssetFolder::root(), content.negativeSound);
  ReadShop(r, *root, "penguinShop", content.penguinShop);
  ReadShop(r, *root, "sealShop", content.sealShop);
  if (!r.ok()) return {std::nullopt, r.error()};
  return {std::move(content), {}};
}

}  // namespace glacium
