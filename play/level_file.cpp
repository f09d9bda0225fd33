/*
 * Reads one level file into a `Level`, or gives the reader's message and no level. The plain
 * fields are read one after another without looking at each result, since the reader remembers a
 * failure; the tutorials, snapshot, claim and goal follow only while it is still ok. Those last
 * two are checked against flags read earlier, so they must stay behind the plain fields.
 * Everything is gathered in a local level that is dropped on failure, so a helper may stop
 * halfway.
 */
#include "play/level_file.h"

#include <filesystem>

#include "engine/core/bounded_file.h"
#include "engine/platform/asset_folder.h"
#include "play/game_manager.h"
#include "simulation/json_reader.h"
#include "simulation/snapshot_file.h"

namespace glacium {

namespace {

// Bounds a level's curves must keep: the bedrock is drawn into a texture at 20 pixels a unit
// down to at least -15, so these keep it within the largest texture the sprite accepts, and keep
// the model's lookups along the flow line in numbers it can work with.
const JsonReader::CurveLimits CURVE_LIMITS{0.0f, 150.0f, -50.0f, 50.0f, 100.0f};

// Keeps the steps in file order and stops at the first bad one. Steps already added stay in `out`,
// which does no harm because `Read` gives up the whole level once the reader has failed.
void ReadTutorials(JsonReader& r, const Json& root, std::vector<TutorialDefinition>& out) {
  const Json* list = r.FindArray(root, "$", "tutorials");
  if (!list) return;
  std::string at = JsonReader::Child("$", "tutorials");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& step = (*list)[i];
    std::string stepAt = JsonReader::Element(at, i);
    TutorialDefinition definition;
    // Any number is kept as data: the sequencer treats unknown ones as a click.
    int dismiss = 0;
    if (!r.RequireObject(step, stepAt) ||
        !r.OnlyKeys(step, stepAt, {"message", "location", "dismissEvent", "touchMessage"}) ||
        !r.ReadString(step, stepAt, "message", definition.message) ||
        !r.ReadString(step, stepAt, "touchMessage", definition.touchMessage) ||
        !r.ReadVector2(step, stepAt, "location", definition.location) ||
        !r.ReadInt(step, stepAt, "dismissEvent", dismiss)) {
      return;
    }
    definition.dismissEvent = TutorialDismiss(dismiss);
    out.push_back(std::move(definition));
  }
}

/// Loads the snapshot the level names; its problems are reported against the snapshot file.
void ReadSnapshot(JsonReader& r, const Json& root, const std::string& levelPath,
                  std::shared_ptr<const GlaciumSnapshot>& out) {
  const Json* it = JsonReader::Find(root, "snapshot");
  if (!it) return;
  if (!it->is_string()) {
    r.Fail("$.snapshot", "expected a path relative to the content folder or null");
    return;
  }
  // Going up twice turns a level file's path into the content folder: "content/levels/one.json"
  // gives "content/levels" and then "content". A level file must therefore sit exactly one folder
  // below the content folder for its snapshot to be found.
  std::filesystem::path content = std::filesystem::path(levelPath).parent_path().parent_path();
  engine::BoundedFile::Resolved file =
      engine::BoundedFile::Resolve(content.string(), it->get<std::string>());
  if (!file.problem.empty()) {
    // The path problem is reported against the level's own field, because no snapshot file has
    // been opened yet.
    r.Fail("$.snapshot", file.problem);
    return;
  }
  SnapshotFile::Result loaded = SnapshotFile::Read(file.path);
  if (!loaded.snapshot) {
    r.Fail("$.snapshot", loaded.error);
    return;
  }
  // Moves the loaded data into its final shared place; copying a `Level` afterwards copies the
  // pointer and not the sheet.
  out = std::make_shared<const GlaciumSnapshot>(std::move(*loaded.snapshot));
}

/// Reads one of the claim's names through `named`; a problem lists the names it knows.
template <typename T, typename Named>
bool ReadClaimName(JsonReader& r, const Json& claim, const std::string& at, const char* key,
                   Named named, const char* known, T& out) {
  // `known` is only the text of the message, while `named` decides what is accepted, so the two
  // must be changed together. `out` is written only on success. `ReadGoal` uses this for its kind
  // as well.
  std::string text;
  if (!r.ReadString(claim, at, key, text)) return false;
  std::optional<T> value = named(text);
  if (!value) {
    r.Fail(JsonReader::Child(at, key), std::string("expected one of ") + known);
    return false;
  }
  out = *value;
  return true;
}

/// The claim names all three fields, and its control is a slider the level shows.
void ReadClaim(JsonReader& r, const Json& root, const Level& level,
               std::optional<LevelClaim>& out) {
  const Json* it = JsonReader::Find(root, "claim");
  if (!it) return;
  const std::string at = JsonReader::Child("$", "claim");
  if (!r.RequireObject(*it, at) || !r.OnlyKeys(*it, at, {"control", "direction", "measure"}))
    return;
  // Each name is required, because `LevelClaim` starts with valid defaults: a forgotten direction
  // could otherwise not be told from "up".
  for (const char* key : {"control", "direction", "measure"}) {
    if (!JsonReader::Find(*it, key)) {
      r.Fail(JsonReader::Child(at, key), "missing");
      return;
    }
  }
  LevelClaim claim;
  if (!ReadClaimName(r, *it, at, "control", LevelClaim::ControlNamed,
                     "inputVolume, meltRate, surfaceMeltRate", claim.control) ||
      !ReadClaimName(r, *it, at, "direction", LevelClaim::DirectionNamed, "up, down",
                     claim.direction) ||
      !ReadClaimName(r, *it, at, "measure", LevelClaim::MeasureNamed,
                     "shelfGrows, shelfBreaksUp, groundingLineRetreats, groundingLineStaysBack, "
                     "iceRise, iceRiseMelts, iceVolumeGrows, iceLeavesTheSea",
                     claim.measure)) {
    return;
  }
  // In the order of `LevelClaim::Control`, whose value is the index below. The surface melt slider
  // needs both flags: with `enableSurfaceMeltRate` set but `greenlandMode` off, the entry is false
  // and a claim on "surfaceMeltRate" is refused.
  const bool shown[] = {level.enableInputVolume, level.enableMeltRate,
                        level.enableSurfaceMeltRate && level.greenlandMode};
  if (!shown[int(claim.control)]) {
    r.Fail(JsonReader::Child(at, "control"), "names a control this level does not offer");
    return;
  }
  out = claim;
}

/// The band's ends a goal of this kind may name: places along the drawn bed, volumes a sheet
/// reaches, or sea-level changes a level can make.
struct MarkBounds {
  float minimum;
  float maximum;
};

// Gives the range each end of the band must lie in. Positions share the limits of the level's
// curves, so a mark cannot lie outside the stretch a bed may cover.
MarkBounds BoundsFor(LevelGoal::Kind kind) {
  switch (kind) {
    case LevelGoal::Kind::GROUNDING_LINE:
    case LevelGoal::Kind::SHELF_FRONT:
      return {CURVE_LIMITS.minTime, CURVE_LIMITS.maxTime};
    case LevelGoal::Kind::ICE_VOLUME:
      return {0.0f, 100000.0f};
    case LevelGoal::Kind::SEA_LEVEL:
      return {-1.0f, 1.0f};
    // Has no range: `ReadBand` returns for this kind before it asks. A new kind needs its own
    // case, or it ends at the empty range below.
    case LevelGoal::Kind::ICE_ON_LAND:
      break;
  }
  return {0.0f, 0.0f};
}

/// Reads the band's ends; a band needs at least one, and a goal on the ice's place on land none.
bool ReadBand(JsonReader& r, const Json& goal, const std::string& at, LevelGoal& out) {
  // Presence is kept apart from the value, because 0 is a valid mark and cannot stand for "not
  // given".
  const bool hasMin = JsonReader::Find(goal, "min") != nullptr;
  const bool hasMax = JsonReader::Find(goal, "max") != nullptr;
  if (out.kind == LevelGoal::Kind::ICE_ON_LAND) {
    if (hasMin || hasMax)
      return r.Fail(JsonReader::Child(at, hasMin ? "min" : "max"), "iceOnLand takes no band");
    return true;
  }
  if (!hasMin && !hasMax) return r.Fail(JsonReader::Child(at, "min"), "missing (or max)");
  // Uses the kind already stored in `out`, so the kind must be read before the band.
  const MarkBounds bounds = BoundsFor(out.kind);
  float min = 0.0f;
  float max = 0.0f;
  // Both ends are read even if only one is given; the absent one keeps its 0 and is not copied
  // below. A sea level goal with only "max" at 0.5 leaves `out.min` as it was.
  if (!r.ReadFloat(goal, at, "min", min, bounds.minimum, bounds.maximum) ||
      !r.ReadFloat(goal, at, "max", max, bounds.minimum, bounds.maximum))
    return false;
  if (hasMin) out.min = min;
  if (hasMax) out.max = max;
  // Equal ends are refused too: "min" 40 with "max" 40 would leave a band without width.
  if (hasMin && hasMax && max <= min)
    return r.Fail(JsonReader::Child(at, "max"), "must be above min");
  return true;
}

/// The goal names its sentence, its kind and its seconds, within one level's time, and only an
/// ice level has one.
void ReadGoal(JsonReader& r, const Json& root, const Level& level, std::optional<LevelGoal>& out) {
  const Json* it = JsonReader::Find(root, "goal");
  if (!it) return;
  const std::string at = JsonReader::Child("$", "goal");
  // Tested before the goal's own fields, so a quiz with a goal gets this message however well
  // formed the goal is.
  if (level.isQuiz || level.isDuckDrop) {
    r.Fail(at, "only a level with an ice sheet has a goal");
    return;
  }
  if (!r.RequireObject(*it, at) || !r.OnlyKeys(*it, at, {"text", "kind", "min", "max", "seconds"}))
    return;
  // The band's ends are left out here because whether they are needed depends on the kind, which
  // `ReadBand` settles.
  for (const char* key : {"text", "kind", "seconds"}) {
    if (!JsonReader::Find(*it, key)) {
      r.Fail(JsonReader::Child(at, key), "missing");
      return;
    }
  }
  LevelGoal goal;
  // The kind comes first and the band last, since `ReadBand` takes its range from `goal.kind`.
  // Seconds run from 1 to the length of a game, so a goal never asks for more time than a level
  // lasts.
  if (!ReadClaimName(r, *it, at, "kind", LevelGoal::KindNamed,
                     "groundingLine, shelfFront, iceVolume, seaLevel, iceOnLand", goal.kind) ||
      !r.ReadString(*it, at, "text", goal.text) ||
      !r.ReadFloat(*it, at, "seconds", goal.seconds, 1.0f, GameManager::GAME_LENGTH) ||
      !ReadBand(r, *it, at, goal)) {
    return;
  }
  // A present but empty text passes the test for missing fields, so it is caught here.
  if (goal.text.empty()) {
    r.Fail(JsonReader::Child(at, "text"), "expected a text key");
    return;
  }
  out = std::move(goal);
}

}  // namespace

LevelFile::Result LevelFile::Read(const std::string& path) {
  JsonReader r(path);
  std::optional<Json> root = r.Load();
  if (!root) return {std::nullopt, r.error()};
  const Json& j = *root;
  Level level;
  // Each key read anywhere below must be listed here, those of the tutorials, snapshot, claim and
  // goal included; a new field left out of the list would be refused as unknown.
  r.OnlyKeys(j, "$",
             {"name",
              "isQuiz",
              "isDuckDrop",
              "id",
              "description",
              "image",
              "inputVolume",
              "meltRate",
              "surfaceMeltRate",
              "greenlandMode",
              "starsRequired",
              "bronzeScore",
              "silverScore",
              "goldScore",
              "bedrock",
              "siderock",
              "backgroundTemplate",
              "enableInputVolume",
              "enableMeltRate",
              "enableSurfaceMeltRate",
              "enableClassroomMode",
              "customCoinPositionsMin",
              "customCoinPositionsMax",
              "customCoinPositions",
              "customFishPositions",
              "customSealPositions",
              "customBearPositions",
              "tutorials",
              "snapshot",
              "claim",
              "goal"});
  r.ReadString(j, "$", "name", level.name);
  r.ReadBool(j, "$", "isQuiz", level.isQuiz);
  r.ReadBool(j, "$", "isDuckDrop", level.isDuckDrop);
  r.ReadInt(j, "$", "id", level.id, 0);
  r.ReadString(j, "$", "description", level.description);
  r.ReadString(j, "$", "image", level.image);
  r.CheckFileName("$.image", engine::AssetFolder::root(), level.image);
  r.ReadFloat(j, "$", "inputVolume", level.inputVolume, 0.0f);
  r.ReadFloat(j, "$", "meltRate", level.meltRate, 0.0f);
  r.ReadFloat(j, "$", "surfaceMeltRate", level.surfaceMeltRate, 0.0f);
  r.ReadBool(j, "$", "greenlandMode", level.greenlandMode);
  r.ReadInt(j, "$", "starsRequired", level.starsRequired, 0);
  r.ReadInt(j, "$", "bronzeScore", level.bronzeScore, 0);
  r.ReadInt(j, "$", "silverScore", level.silverScore, 0);
  r.ReadInt(j, "$", "goldScore", level.goldScore, 0);
  // Both curves keep the same limits, which `BoundsFor` also uses for goals placed along the bed.
  r.ReadCurve(j, "$", "bedrock", level.bedrock, CURVE_LIMITS);
  r.ReadCurve(j, "$", "siderock", level.siderock, CURVE_LIMITS);
  r.ReadString(j, "$", "backgroundTemplate", level.backgroundTemplate);
  r.ReadBool(j, "$", "enableInputVolume", level.enableInputVolume);
  r.ReadBool(j, "$", "enableMeltRate", level.enableMeltRate);
  r.ReadBool(j, "$", "enableSurfaceMeltRate", level.enableSurfaceMeltRate);
  r.ReadBool(j, "$", "enableClassroomMode", level.enableClassroomMode);
  r.ReadVector2(j, "$", "customCoinPositionsMin", level.customCoinPositionsMin);
  r.ReadVector2(j, "$", "customCoinPositionsMax", level.customCoinPositionsMax);
  r.ReadVector3List(j, "$", "customCoinPositions", level.customCoinPositions);
  r.ReadVector3List(j, "$", "customFishPositions", level.customFishPositions);
  r.ReadVector3List(j, "$", "customSealPositions", level.customSealPositions);
  r.ReadVector3List(j, "$", "customBearPositions", level.customBearPositions);
  // Each part runs only while nothing has failed, so the claim and the goal are not judged against
  // flags that were refused. It also spares loading a snapshot for a level that is already
  // rejected.
  if (r.ok()) ReadTutorials(r, j, level.tutorials);
  if (r.ok()) ReadSnapshot(r, j, path, level.snapshot);
  if (r.ok()) ReadClaim(r, j, level, level.claim);
  if (r.ok()) ReadGoal(r, j, level, level.goal);
  // Catches a failure from any of the calls above, whose results were not looked at one by one.
  if (!r.ok()) return {std::nullopt, r.error()};
  return {std::move(level), {}};
}

}  // namespace glacium
