/*
 * Turns the scene's JSON content into a DuckDropLayout, or into an error text if something in it
 * is refused. One JsonReader goes through every helper and carries the failure state, so helpers
 * return nothing and the entry point asks once at the end whether all went well. Sections that are
 * objects are looked up under the root by name, lists go through a shared template that hands each
 * entry to its own reader, and ranges are checked as values are read. Checks that compare several
 * values come after those values are read and run only while nothing has failed.
 */
#include "scenes/duck_drop_layout_file.h"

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
constexpr float MAX_PICTURE_SIDE = 4096.0f;
// Positions far beyond the scene's few dozen units are mistakes, and the physics world asserts
// on bodies far out.
constexpr float MAX_COORDINATE = 10000.0f;
// Every duck, pond, goal and path point is built at once when the scene starts; these are far
// above what the scene shows and keep its start quick.
constexpr std::size_t MAX_SCENERY = 64;
constexpr std::size_t MAX_PATH_POINTS = 256;
constexpr std::size_t MAX_PONDS = 32;
constexpr std::size_t MAX_SHAFT_POINTS = 64;
constexpr std::size_t MAX_GOALS = 64;
constexpr int MAX_DUCKS = 100;
// Rates, speeds and times beyond these make no game: a pond filled in a blink, a round of hours.
constexpr float MAX_RATE = 1000.0f;
constexpr float MAX_SECONDS = 3600.0f;
constexpr int MAX_MOVE_DELAY = 60000;
constexpr int MAX_POINT_VALUE = 10000;

// Starts from the value already in `out` and writes back only when the read succeeds, so a refused
// pair never leaves one new and one old component. The same bounds apply to x and y.
bool ReadVector2(JsonReader& r, const Json& object, const Path& at, const char* key,
                 engine::Vector2& out, float minimum, float maximum) {
  float v[2] = {out.x, out.y};
  if (!r.ReadFloats(object, at, key, v, 2, minimum, maximum)) return false;
  out = {v[0], v[1]};
  return true;
}

/// Each element of the array under `key` read by `read(element, path, out)` into a new entry.
template <typename T, typename ReadOne>
void ReadList(JsonReader& r, const Json& object, const Path& at, const char* key,
              std::size_t maxCount, std::vector<T>& out, ReadOne read) {
  const Json* list = r.FindArray(object, at, key);
  // Without an array to read, `out` stays as it was: empty, for the lists of a fresh layout.
  if (!list) return;
  Path listAt = JsonReader::Child(at, key);
  // The count is compared before any entry is made, so an oversized list is refused without
  // building part of it.
  if (list->size() > maxCount) {
    r.Fail(listAt, fmt::format("{0} entries; at most {1}", list->size(), maxCount));
    return;
  }
  // Stops after the first entry that fails. An entry is added only once its element proves to be
  // an object, and the reference given to `read` stays valid because the vector grows between
  // calls, not during one.
  for (std::size_t i = 0; i < list->size() && r.ok(); ++i) {
    Path itemAt = JsonReader::Element(listAt, i);
    if (r.RequireObject((*list)[i], itemAt)) read((*list)[i], itemAt, out.emplace_back());
  }
}

void ReadScenery(JsonReader& r, const Json& layer, const Path& at, SpriteLayer& out) {
  r.OnlyKeys(layer, at,
             {"name", "art", "position", "size", "pivot", "pixelsPerUnit", "sortingOrder"});
  r.ReadString(layer, at, "name", out.name);
  r.ReadString(layer, at, "art", out.art);
  r.CheckFileName(JsonReader::Child(at, "art"), engine::AssetFolder::root(), out.art);
  engine::Vector2 position;
  ReadVector2(r, layer, at, "position", position, -MAX_COORDINATE, MAX_COORDINATE);
  // The file gives two coordinates; z is set to 0 here.
  out.position = {position.x, position.y, 0.0f};
  ReadVector2(r, layer, at, "size", out.size, 0.01f, MAX_WORLD_SIZE);
  ReadVector2(r, layer, at, "pivot", out.pivot, -MAX_COORDINATE, MAX_COORDINATE);
  r.ReadFloat(layer, at, "pixelsPerUnit", out.pixelsPerUnit, 1.0f, MAX_PIXELS_PER_UNIT);
  r.ReadInt(layer, at, "sortingOrder", out.sortingOrder);
  // Size and resolution can each be in range and still make too large a picture together: 30 units
  // at 200 pixels per unit is 6000 pixels and is refused, while 20 units gives 4000 and passes.
  // The longer side decides.
  float side = std::max(out.size.x, out.size.y) * out.pixelsPerUnit;
  if (r.ok() && side > MAX_PICTURE_SIDE) {
    r.Fail(JsonReader::Child(at, "size"),
           fmt::format("the picture would be {0} pixels across at {1} pixels per unit; at most {2}",
                       side, out.pixelsPerUnit, MAX_PICTURE_SIDE));
  }
}

void ReadPond(JsonReader& r, const Json& pond, const Path& at, DuckDropLayout::Pond& out) {
  r.OnlyKeys(pond, at,
             {"x", "width", "depth", "minTempThreshold", "fillRate", "drainRate",
              "closingTemperature", "splineMovementSpeed", "shaft"});
  r.ReadFloat(pond, at, "x", out.x, -MAX_COORDINATE, MAX_COORDINATE);
  // Width and depth have minimums above zero because the scene uses them as sizes for the water's
  // sprite and collider.
  r.ReadFloat(pond, at, "width", out.width, 0.5f, MAX_WORLD_SIZE);
  r.ReadFloat(pond, at, "depth", out.depth, 0.1f, MAX_WORLD_SIZE);
  r.ReadFloat(pond, at, "minTempThreshold", out.minTempThreshold, 0.0f, MAX_RATE);
  r.ReadFloat(pond, at, "fillRate", out.fillRate, 0.0f, MAX_RATE);
  r.ReadFloat(pond, at, "drainRate", out.drainRate, 0.0f, MAX_RATE);
  r.ReadFloat(pond, at, "closingTemperature", out.closingTemperature, 0.0f, MAX_RATE);
  r.ReadFloat(pond, at, "splineMovementSpeed", out.splineMovementSpeed, 0.01f, MAX_RATE);
  r.ReadVector3List(pond, at, "shaft", out.shaft, MAX_SHAFT_POINTS, MAX_COORDINATE);
  // One point is enough, since the scene puts the dip's bottom in front of the list and so gets a
  // segment. The check waits for r.ok(), as a list that could not be read may be empty too.
  if (r.ok() && out.shaft.empty()) r.Fail(JsonReader::Child(at, "shaft"), "a moulin needs a shaft");
}

void ReadGoal(JsonReader& r, const Json& goal, const Path& at, DuckDropLayout::Goal& out) {
  r.OnlyKeys(goal, at, {"x", "y", "size", "activeTime", "pointValue"});
  r.ReadFloat(goal, at, "x", out.x, -MAX_COORDINATE, MAX_COORDINATE);
  // Presence is tested first because an unset `y` has its own meaning: the gate stands at the
  // surface height. With the surface at 2, an explicit 0 puts the gate at 0, while leaving `y` out
  // puts it at 2.
  if (JsonReader::Find(goal, "y")) {
    float y = 0.0f;
    if (r.ReadFloat(goal, at, "y", y, -MAX_COORDINATE, MAX_COORDINATE)) out.y = y;
  }
  ReadVector2(r, goal, at, "size", out.size, 0.01f, MAX_WORLD_SIZE);
  r.ReadFloat(goal, at, "activeTime", out.activeTime, 0.0f, MAX_SECONDS);
  r.ReadInt(goal, at, "pointValue", out.pointValue, 0, MAX_POINT_VALUE);
}

void ReadCamera(JsonReader& r, const Json& root, DuckDropLayout& out) {
  const Json* it = JsonReader::Find(root, "camera");
  // A missing section is no error; the layout keeps its default values.
  if (!it) return;
  Path at = "$.camera";
  if (!r.RequireObject(*it, at) ||
      !r.OnlyKeys(*it, at, {"orthographicSize", "position", "minViewWidth", "maxViewWidth"}))
    return;
  r.ReadFloat(*it, at, "orthographicSize", out.orthographicSize, 0.001f, MAX_COORDINATE);
  ReadVector2(r, *it, at, "position", out.cameraPosition, -MAX_COORDINATE, MAX_COORDINATE);
  r.ReadFloat(*it, at, "minViewWidth", out.minViewWidth, 0.0f, MAX_COORDINATE);
  r.ReadFloat(*it, at, "maxViewWidth", out.maxViewWidth, 0.0f, MAX_COORDINATE);
}

void ReadSurface(JsonReader& r, const Json& root, DuckDropLayout& out) {
  const Json* it = JsonReader::Find(root, "surface");
  if (!it) return;
  Path at = "$.surface";
  if (!r.RequireObject(*it, at) || !r.OnlyKeys(*it, at, {"height", "left", "right", "iceBottom"}))
    return;
  r.ReadFloat(*it, at, "height", out.surfaceHeight, -MAX_COORDINATE, MAX_COORDINATE);
  r.ReadFloat(*it, at, "left", out.surfaceLeft, -MAX_COORDINATE, MAX_COORDINATE);
  r.ReadFloat(*it, at, "right", out.surfaceRight, -MAX_COORDINATE, MAX_COORDINATE);
  r.ReadFloat(*it, at, "iceBottom", out.iceBottom, -MAX_COORDINATE, MAX_COORDINATE);
  // Tested after both ends are known, since either may come from the file or from the defaults.
  // Equal ends are refused too, as they would leave a surface of no length.
  if (r.ok() && out.surfaceRight <= out.surfaceLeft)
    r.Fail(JsonReader::Child(at, "right"), "the surface must end right of where it starts");
}

void ReadDirector(JsonReader& r, const Json& root, DuckDropLayout& out) {
  const Json* it = JsonReader::Find(root, "director");
  if (!it) return;
  Path at = "$.director";
  if (!r.RequireObject(*it, at) || !r.OnlyKeys(*it, at, {"maxDuckCount", "moveDelay", "timeLimit"}))
    return;
  r.ReadInt(*it, at, "maxDuckCount", out.maxDuckCount, 0, MAX_DUCKS);
  r.ReadInt(*it, at, "moveDelay", out.moveDelay, 100, MAX_MOVE_DELAY);
  r.ReadFloat(*it, at, "timeLimit", out.timeLimit, 0.0f, MAX_SECONDS);
}

}  // namespace

// Returns either a layout or an error, not both. After a failure the remaining steps are still
// called, and the check at the end drops the partly filled layout.
DuckDropLayoutFile::Result DuckDropLayoutFile::Read(const std::string& path) {
  JsonReader r(path);
  std::optional<Json> root = r.Load();
  if (!root) return {std::nullopt, r.error()};
  DuckDropLayout layout;
  r.OnlyKeys(*root, "$",
             {"level", "camera", "scenery", "surface", "path", "ponds", "goals", "director"});
  // Only the lower bound is checked here; whether such a level exists is found out when the
  // director is built.
  r.ReadInt(*root, "$", "level", layout.level, 0);
  ReadCamera(r, *root, layout);
  ReadList(r, *root, "$", "scenery", MAX_SCENERY, layout.scenery,
           [&r](const Json& j, const Path& at, SpriteLayer& out) { ReadScenery(r, j, at, out); });
  ReadSurface(r, *root, layout);
  r.ReadVector3List(*root, "$", "path", layout.path, MAX_PATH_POINTS, MAX_COORDINATE);
  // Two points make the one segment a path needs at least, so a path left out is refused as well.
  if (r.ok() && layout.path.size() < 2) r.Fail("$.path", "the path needs at least two points");
  ReadList(
      r, *root, "$", "ponds", MAX_PONDS, layout.ponds,
      [&r](const Json& j, const Path& at, DuckDropLayout::Pond& out) { ReadPond(r, j, at, out); });
  ReadList(
      r, *root, "$", "goals", MAX_GOALS, layout.goals,
      [&r](const Json& j, const Path& at, DuckDropLayout::Goal& out) { ReadGoal(r, j, at, out); });
  // Goals left out leave the list empty and fail here, whereas scenery and ponds may be empty.
  if (r.ok() && layout.goals.size() < 2)
    r.Fail("$.goals", "at least two goals are needed, so the next goal can differ from the last");
  ReadDirector(r, *root, layout);
  if (!r.ok()) return {std::nullopt, r.error()};
  return {std::move(layout), {}};
}

}  // namespace glacium
