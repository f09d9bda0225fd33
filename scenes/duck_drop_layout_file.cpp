/*
 * Turns the duck drop content file into a DuckDropLayout, or into one error message. Read loads
 * the JSON root and passes it, section by section, to small functions that check the keys and fill
 * their part of a single layout. They share one JsonReader, which carries any error along, so the
 * sections need no results of their own. Read looks at that state at the end and hands the layout
 * out only if nothing failed.
 */
#include "scenes/duck_drop_layout_file.h"

#include "simulation/json_reader.h"

namespace glacium {

namespace {

using Path = std::string;

/// Each element of the array under `key` read by `read(element, path, out)` into a new entry.
template <typename T, typename ReadOne>
void ReadList(JsonReader& r, const Json& object, const Path& at, const char* key,
              std::vector<T>& out, ReadOne read) {
  // When FindArray hands back no list, `out` stays as it was; whether that counts as an error is
  // the reader's decision.
  const Json* list = r.FindArray(object, at, key);
  if (!list) return;
  Path listAt = JsonReader::Child(at, key);
  // Stops at the first failure, since Read drops the whole layout then anyway.
  for (std::size_t i = 0; i < list->size() && r.ok(); ++i) {
    Path itemAt = JsonReader::Element(listAt, i);
    // The entry is added only once the element is known to be an object. The reference is good for
    // this one call, as the next emplace_back may move the vector's storage.
    if (r.RequireObject((*list)[i], itemAt)) read((*list)[i], itemAt, out.emplace_back());
  }
}

void ReadScenery(JsonReader& r, const Json& layer, const Path& at, SpriteLayer& out) {
  r.OnlyKeys(layer, at,
             {"name", "art", "position", "size", "pivot", "pixelsPerUnit", "sortingOrder"});
  r.ReadString(layer, at, "name", out.name);
  r.ReadString(layer, at, "art", out.art);
  // The file gives a pair while the layout holds three coordinates, so the pair is read apart and
  // z is set to 0.
  engine::Vector2 position;
  r.ReadVector2(layer, at, "position", position);
  out.position = {position.x, position.y, 0.0f};
  r.ReadVector2(layer, at, "size", out.size);
  r.ReadVector2(layer, at, "pivot", out.pivot);
  r.ReadFloat(layer, at, "pixelsPerUnit", out.pixelsPerUnit, 1.0f);
  r.ReadInt(layer, at, "sortingOrder", out.sortingOrder);
}

void ReadPond(JsonReader& r, const Json& pond, const Path& at, DuckDropLayout::Pond& out) {
  r.OnlyKeys(pond, at,
             {"x", "width", "depth", "minTempThreshold", "fillRate", "drainRate",
              "closingTemperature", "splineMovementSpeed", "shaft"});
  r.ReadFloat(pond, at, "x", out.x);
  r.ReadFloat(pond, at, "width", out.width, 0.5f);
  r.ReadFloat(pond, at, "depth", out.depth, 0.1f);
  r.ReadFloat(pond, at, "minTempThreshold", out.minTempThreshold, 0.0f);
  r.ReadFloat(pond, at, "fillRate", out.fillRate, 0.0f);
  r.ReadFloat(pond, at, "drainRate", out.drainRate, 0.0f);
  r.ReadFloat(pond, at, "closingTemperature", out.closingTemperature, 0.0f);
  r.ReadFloat(pond, at, "splineMovementSpeed", out.splineMovementSpeed, 0.01f);
  r.ReadVector3List(pond, at, "shaft", out.shaft);
  // BuildMoulin starts the shaft at the dip's bottom and adds these points to it; with none, its
  // spline would have a start but no segment.
  if (r.ok() && out.shaft.empty()) r.Fail(JsonReader::Child(at, "shaft"), "a moulin needs a shaft");
}

void ReadGoal(JsonReader& r, const Json& goal, const Path& at, DuckDropLayout::Goal& out) {
  r.OnlyKeys(goal, at, {"x", "y", "size", "activeTime", "pointValue"});
  r.ReadFloat(goal, at, "x", out.x);
  // A goal without "y" keeps out.y empty, and BuildGoal then stands it at the surface height.
  // Reading into a local first means a failed read does not leave a 0 in the optional.
  if (JsonReader::Find(goal, "y")) {
    float y = 0.0f;
    if (r.ReadFloat(goal, at, "y", y)) out.y = y;
  }
  r.ReadVector2(goal, at, "size", out.size);
  r.ReadFloat(goal, at, "activeTime", out.activeTime, 0.0f);
  r.ReadInt(goal, at, "pointValue", out.pointValue, 0);
}

void ReadCamera(JsonReader& r, const Json& root, DuckDropLayout& out) {
  const Json* it = JsonReader::Find(root, "camera");
  // A file without this section keeps the layout's defaults; the surface and director sections
  // work the same way.
  if (!it) return;
  Path at = "$.camera";
  if (!r.RequireObject(*it, at) || !r.OnlyKeys(*it, at, {"orthographicSize", "position"})) return;
  r.ReadFloat(*it, at, "orthographicSize", out.orthographicSize, 0.001f);
  r.ReadVector2(*it, at, "position", out.cameraPosition);
}

void ReadSurface(JsonReader& r, const Json& root, DuckDropLayout& out) {
  const Json* it = JsonReader::Find(root, "surface");
  if (!it) return;
  Path at = "$.surface";
  if (!r.RequireObject(*it, at) || !r.OnlyKeys(*it, at, {"height", "left", "right", "iceBottom"}))
    return;
  r.ReadFloat(*it, at, "height", out.surfaceHeight);
  r.ReadFloat(*it, at, "left", out.surfaceLeft);
  r.ReadFloat(*it, at, "right", out.surfaceRight);
  r.ReadFloat(*it, at, "iceBottom", out.iceBottom);
  // Equal edges fail too: left 5 and right 5 would leave a surface of no width. Testing ok() first
  // keeps this message from following an earlier error.
  if (r.ok() && out.surfaceRight <= out.surfaceLeft)
    r.Fail(JsonReader::Child(at, "right"), "the surface must end right of where it starts");
}

void ReadDirector(JsonReader& r, const Json& root, DuckDropLayout& out) {
  const Json* it = JsonReader::Find(root, "director");
  if (!it) return;
  Path at = "$.director";
  if (!r.RequireObject(*it, at) || !r.OnlyKeys(*it, at, {"maxDuckCount", "moveDelay", "timeLimit"}))
    return;
  r.ReadInt(*it, at, "maxDuckCount", out.maxDuckCount, 0);
  r.ReadInt(*it, at, "moveDelay", out.moveDelay, 100);
  r.ReadFloat(*it, at, "timeLimit", out.timeLimit, 0.0f);
}

}  // namespace

DuckDropLayoutFile::Result DuckDropLayoutFile::Read(const std::string& path) {
  JsonReader r(path);
  std::optional<Json> root = r.Load();
  if (!root) return {std::nullopt, r.error()};
  DuckDropLayout layout;
  // The result is not tested here, as an unknown key still shows in the ok() test at the end.
  r.OnlyKeys(*root, "$",
             {"level", "camera", "scenery", "surface", "path", "ponds", "goals", "director"});
  r.ReadInt(*root, "$", "level", layout.level);
  ReadCamera(r, *root, layout);
  ReadList(r, *root, "$", "scenery", layout.scenery,
           [&r](const Json& j, const Path& at, SpriteLayer& out) { ReadScenery(r, j, at, out); });
  ReadSurface(r, *root, layout);
  r.ReadVector3List(*root, "$", "path", layout.path);
  if (r.ok() && layout.path.size() < 2) r.Fail("$.path", "the path needs at least two points");
  ReadList(
      r, *root, "$", "ponds", layout.ponds,
      [&r](const Json& j, const Path& at, DuckDropLayout::Pond& out) { ReadPond(r, j, at, out); });
  ReadList(
      r, *root, "$", "goals", layout.goals,
      [&r](const Json& j, const Path& at, DuckDropLayout::Goal& out) { ReadGoal(r, j, at, out); });
  if (r.ok() && layout.goals.size() < 2)
    r.Fail("$.goals", "at least two goals are needed, so the next goal can differ from the last");
  ReadDirector(r, *root, layout);
  // A partly filled layout is dropped here, so the caller gets either a layout or an error.
  if (!r.ok()) return {std::nullopt, r.error()};
  return {std::move(layout), {}};
}

}  // namespace glacium
