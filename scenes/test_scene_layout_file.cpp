#include "scenes/test_scene_layout_file.h"

#include "simulation/json_reader.h"

namespace glacium {

namespace {

using Path = std::string;

/// A fixed-length array of numbers under `key`; absent leaves `out` as it was.
bool ReadNumbers(JsonReader& r, const Json& object, const Path& at, const char* key, float* out,
                 std::size_t count) {
  auto it = object.find(key);
  if (it == object.end()) return r.ok();
  Path path = JsonReader::Child(at, key);
  if (!it->is_array() || it->size() != count)
    return r.Fail(path, "expected an array of " + std::to_string(count) + " numbers");
  for (std::size_t i = 0; i < count; ++i) {
    if (!(*it)[i].is_number()) return r.Fail(JsonReader::Element(path, i), "expected a number");
    out[i] = (*it)[i].get<float>();
  }
  return true;
}

bool ReadVector3(JsonReader& r, const Json& object, const Path& at, const char* key,
                 engine::Vector3& out) {
  float v[3] = {out.x, out.y, out.z};
  if (!ReadNumbers(r, object, at, key, v, 3)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool ReadColor(JsonReader& r, const Json& object, const Path& at, const char* key,
               engine::Color& out) {
  float v[4] = {out.r, out.g, out.b, out.a};
  if (!ReadNumbers(r, object, at, key, v, 4)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

void ReadSpriteLayer(JsonReader& r, const Json& object, const Path& at, SpriteLayer& out) {
  if (!r.RequireObject(object, at)) return;
  r.ReadString(object, at, "name", out.name);
  r.ReadString(object, at, "art", out.art);
  ReadVector3(r, object, at, "position", out.position);
  r.ReadVector2(object, at, "size", out.size);
  r.ReadVector2(object, at, "pivot", out.pivot);
  r.ReadFloat(object, at, "pixelsPerUnit", out.pixelsPerUnit, 1.0f);
  r.ReadFloat(object, at, "speedX", out.speedX);
  r.ReadFloat(object, at, "speedY", out.speedY);
  r.ReadInt(object, at, "sortingOrder", out.sortingOrder);
  ReadColor(r, object, at, "color", out.color);
}

void ReadOptionalLayer(JsonReader& r, const Json& root, const char* key, SpriteLayer& out) {
  auto it = root.find(key);
  if (it != root.end()) ReadSpriteLayer(r, *it, JsonReader::Child("$", key), out);
}

/// The layers of the array `list` found at `path`.
void ReadLayers(JsonReader& r, const Json& list, const Path& path, std::vector<SpriteLayer>& out) {
  if (!list.is_array()) {
    r.Fail(path, "expected an array of layers");
    return;
  }
  for (std::size_t i = 0; i < list.size() && r.ok(); ++i)
    ReadSpriteLayer(r, list[i], JsonReader::Element(path, i), out.emplace_back());
}

void ReadCamera(JsonReader& r, const Json& root, TestSceneLayout& out) {
  auto it = root.find("camera");
  if (it == root.end()) return;
  Path at = "$.camera";
  if (!r.RequireObject(*it, at)) return;
  r.ReadFloat(*it, at, "orthographicSize", out.orthographicSize, 0.001f);
  ReadVector3(r, *it, at, "bottomLeftPosition", out.bottomLeftPosition);
  ReadVector3(r, *it, at, "bottomRightPosition", out.bottomRightPosition);
  r.ReadFloat(*it, at, "minViewWidth", out.minViewWidth, 0.0f);
  r.ReadFloat(*it, at, "maxViewWidth", out.maxViewWidth, 0.0f);
  r.ReadFloat(*it, at, "topClearance", out.topClearance, 0.0f);
  ReadColor(r, *it, at, "backgroundColor", out.backgroundColor);
}

void ReadBackgrounds(JsonReader& r, const Json& root, TestSceneLayout& out) {
  auto it = root.find("backgrounds");
  if (it == root.end() || !r.RequireObject(*it, "$.backgrounds")) return;
  for (auto entry = it->begin(); entry != it->end() && r.ok(); ++entry) {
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
  ReadCamera(r, *root, layout);
  ReadOptionalLayer(r, *root, "sky", layout.sky);
  ReadOptionalLayer(r, *root, "sea", layout.sea);
  ReadColor(r, *root, "$", "bedrockColor", layout.bedrockColor);
  if (root->contains("bedrockCurve"))
    r.ReadCurve(*root, "$", "bedrockCurve", layout.bedrockCurve.emplace());
  if (auto it = root->find("parallaxLayers"); it != root->end())
    ReadLayers(r, *it, "$.parallaxLayers", layout.parallaxLayers);
  ReadBackgrounds(r, *root, layout);
  if (!r.ok()) return {std::nullopt, r.error()};
  return {std::move(layout), {}};
}

}  // namespace glacium
