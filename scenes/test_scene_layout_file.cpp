/*
 * Reads the level scene's JSON into a `TestSceneLayout`, with the allowed keys and number ranges
 * stated beside each read. One `JsonReader` passes through all the helpers and carries the error,
 * so most of them return nothing and `Read` asks it for the outcome at the end. Helpers copy the
 * layout's present value into a local array, let the reader change that, and copy it back. Loops
 * over layers stop at the first failure, and a layout that failed part-way is dropped whole.
 */
#include "scenes/test_scene_layout_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/asset_folder.h"
#include "simulation/json_reader.h"

namespace glacium {

namespace {

using Path = std::string;

// A picture is rasterised at its world size times its pixels per unit; these keep every one
// well inside what the renderer and memory allow.
constexpr float MAX_WORLD_SIZE = 500.0f;
constexpr float MAX_PIXELS_PER_UNIT = 200.0f;
// The two limits above don't bound the picture by themselves: 500 units at 200 pixels per unit
// would be 100000 pixels. This one bounds their product, so at 200 pixels per unit a side may be
// at most 20.48 units.
constexpr float MAX_PICTURE_SIDE = 4096.0f;
// Positions and speeds far beyond any scene's few hundred units are mistakes.
constexpr float MAX_COORDINATE = 10000.0f;

// Leaves `out` untouched on failure. The callers here ignore the result, because the reader
// remembers the failure for `Read`.
bool ReadVector3(JsonReader& r, const Json& object, const Path& at, const char* key,
                 engine::Vector3& out) {
  float v[3] = {out.x, out.y, out.z};
  if (!r.ReadFloats(object, at, key, v, 3, -MAX_COORDINATE, MAX_COORDINATE)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool ReadColor(JsonReader& r, const Json& object, const Path& at, const char* key,
               engine::Color& out) {
  float v[4] = {out.r, out.g, out.b, out.a};
  if (!r.ReadFloats(object, at, key, v, 4, 0.0f, 1.0f)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

// Fills `out` in place; when the object has the wrong type or an unknown key, it returns before
// changing anything.
void ReadSpriteLayer(JsonReader& r, const Json& object, const Path& at, SpriteLayer& out) {
  if (!r.RequireObject(object, at) ||
      !r.OnlyKeys(object, at,
                  {"name", "art", "position", "size", "pivot", "pixelsPerUnit", "speedX", "speedY",
                   "sortingOrder", "color", "soft"}))
    return;
  r.ReadString(object, at, "name", out.name);
  r.ReadString(object, at, "art", out.art);
  r.CheckFileName(JsonReader::Child(at, "art"), engine::AssetFolder::root(), out.art);
  ReadVector3(r, object, at, "position", out.position);
  float size[2] = {out.size.x, out.size.y};
  // The lower bound keeps a size written in the file above zero.
  r.ReadFloats(object, at, "size", size, 2, 0.01f, MAX_WORLD_SIZE);
  out.size = {size[0], size[1]};
  float pivot[2] = {out.pivot.x, out.pivot.y};
  // Not held to 0..1, so a pivot may lie outside its picture.
  r.ReadFloats(object, at, "pivot", pivot, 2, -MAX_COORDINATE, MAX_COORDINATE);
  out.pivot = {pivot[0], pivot[1]};
  r.ReadFloat(object, at, "pixelsPerUnit", out.pixelsPerUnit, 1.0f, MAX_PIXELS_PER_UNIT);
  r.ReadFloat(object, at, "speedX", out.speedX, -MAX_COORDINATE, MAX_COORDINATE);
  r.ReadFloat(object, at, "speedY", out.speedY, -MAX_COORDINATE, MAX_COORDINATE);
  r.ReadInt(object, at, "sortingOrder", out.sortingOrder);
  ReadColor(r, object, at, "color", out.color);
  r.ReadBool(object, at, "soft", out.soft);
  // The longer side in pixels: a 30 by 10 layer at 100 pixels per unit gives 3000 and passes, a 50
  // by 10 one gives 5000 and fails.
  float side = std::max(out.size.x, out.size.y) * out.pixelsPerUnit;
  // Judged only while nothing has failed, since after a failed read these may still be default
  // values instead of the file's.
  if (r.ok() && side > MAX_PICTURE_SIDE) {
    r.Fail(JsonReader::Child(at, "size"),
           fmt::format("the picture would be {0} pixels across at {1} pixels per unit; at most {2}",
                       side, out.pixelsPerUnit, MAX_PICTURE_SIDE));
  }
}

void ReadOptionalLayer(JsonReader& r, const Json& root, const char* key, SpriteLayer& out) {
  if (const Json* layer = JsonReader::Find(root, key))
    ReadSpriteLayer(r, *layer, JsonReader::Child("$", key), out);
}

/// The layers of the array `list` found at `path`.
void ReadLayers(JsonReader& r, const Json& list, const Path& path, std::vector<SpriteLayer>& out) {
  if (!list.is_array()) {
    r.Fail(path, "expected an array of layers");
    return;
  }
  // Each layer is added with its defaults and then filled in place, so the vector keeps the file's
  // order.
  for (std::size_t i = 0; i < list.size() && r.ok(); ++i)
    ReadSpriteLayer(r, list[i], JsonReader::Element(path, i), out.emplace_back());
}

void ReadCamera(JsonReader& r, const Json& root, TestSceneLayout& out) {
  const Json* it = JsonReader::Find(root, "camera");
  if (!it) return;
  Path at = "$.camera";
  if (!r.RequireObject(*it, at) ||
      !r.OnlyKeys(*it, at,
                  {"orthographicSize", "bottomLeftPosition", "bottomRightPosition", "minViewWidth",
                   "maxViewWidth", "topClearance", "backgroundColor"}))
    return;
  // The lower bound is above zero because a view of no height could show nothing.
  r.ReadFloat(*it, at, "orthographicSize", out.orthographicSize, 0.001f, MAX_COORDINATE);
  ReadVector3(r, *it, at, "bottomLeftPosition", out.bottomLeftPosition);
  ReadVector3(r, *it, at, "bottomRightPosition", out.bottomRightPosition);
  r.ReadFloat(*it, at, "minViewWidth", out.minViewWidth, 0.0f);
  r.ReadFloat(*it, at, "maxViewWidth", out.maxViewWidth, 0.0f);
  r.ReadFloat(*it, at, "topClearance", out.topClearance, 0.0f);
  ReadColor(r, *it, at, "backgroundColor", out.backgroundColor);
}

void ReadBackgrounds(JsonReader& r, const Json& root, TestSceneLayout& out) {
  const Json* it = JsonReader::Find(root, "backgrounds");
  if (!it || !r.RequireObject(*it, "$.backgrounds")) return;
  for (auto entry = it->begin(); entry != it->end() && r.ok(); ++entry) {
    // Indexing creates the template's entry before its layers are read, so a template with an
    // empty array is still present, with no layers.
    ReadLayers(r, entry.value(), JsonReader::Child("$.backgrounds", entry.key().c_str()),
               out.backgrounds[entry.key()]);
  }
}

}  // namespace

TestSceneLayoutFile::Result TestSceneLayoutFile::Read(const std::string& path) {
  JsonReader r(path);
  std::optional<Json> root = r.Load();
  if (!root) return {std::nullopt, r.error()};
  TestSceneLayout layout;
  // The result isn't needed here: an unknown key is recorded in the reader and turns up in the
  // check at the end.
  r.OnlyKeys(
      *root, "$",
      {"camera", "sky", "sea", "bedrockColor", "bedrockCurve", "parallaxLayers", "backgrounds"});
  ReadCamera(r, *root, layout);
  ReadOptionalLayer(r, *root, "sky", layout.sky);
  ReadOptionalLayer(r, *root, "sea", layout.sea);
  ReadColor(r, *root, "$", "bedrockColor", layout.bedrockColor);
  // The curve is created only when the key is there, so an empty optional means that the file
  // gives none.
  if (JsonReader::Find(*root, "bedrockCurve"))
    r.ReadCurve(*root, "$", "bedrockCurve", layout.bedrockCurve.emplace());
  if (const Json* it = JsonReader::Find(*root, "parallaxLayers"))
    ReadLayers(r, *it, "$.parallaxLayers", layout.parallaxLayers);
  ReadBackgrounds(r, *root, layout);
  // The one check for all the reads above; anything added to the layout must be read before it.
  if (!r.ok()) return {std::nullopt, r.error()};
  return {std::move(layout), {}};
}

}  // namespace glacium
