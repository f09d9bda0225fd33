/*
 * Turns a GlaciumSnapshot into one line of JSON and back. Write goes through ToJson and
 * BlockToJson; Read loads the file with a JsonReader and hands each array element to ReadBlock.
 * The reader carries the first problem through the whole read, so Read tests it at the end. The
 * key names here appear in both directions and must stay in step: a key that is written but not
 * listed for OnlyKeys makes the file unreadable.
 */
#include "simulation/snapshot_file.h"

#include <fstream>

namespace glacium {

Json SnapshotFile::BlockToJson(const IceBlock& b) {
  return Json{{"center", b.center},
              {"westWall", b.westWall},
              {"eastWall", b.eastWall},
              {"westVelocity", b.westVelocity},
              {"eastVelocity", b.eastVelocity},
              {"thickness", b.thickness},
              {"elevation", b.elevation},
              {"mass", b.mass},
              {"grounded", b.grounded},
              {"isBerg", b.isBerg},
              {"willCalve", b.willCalve},
              {"destroyFlag", b.destroyFlag},
              {"minimumUV1", b.minimumUV1},
              {"minimumUV2", b.minimumUV2}};
}

Json SnapshotFile::ToJson(const GlaciumSnapshot& snapshot) {
  // An explicit array makes a snapshot without blocks write `[]`; a default Json would write null.
  Json blocks = Json::array();
  for (const IceBlock& block : snapshot.iceBlockArray) blocks.push_back(BlockToJson(block));
  return Json{{"isGreenland", snapshot.isGreenland},
              {"iceBlockArray", std::move(blocks)},
              {"snowInput", snapshot.snowInput},
              {"snowMelt", snapshot.snowMelt},
              {"waterMelt", snapshot.waterMelt}};
}

std::string SnapshotFile::Write(const std::string& path, const GlaciumSnapshot& snapshot) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // A stream that failed to open skips the output, and the test below then reports it with the
  // same message as a failed write.
  if (out) out << ToJson(snapshot).dump() << "\n";
  if (!out) return path + ": cannot write the file";
  return {};
}

bool SnapshotFile::ReadBlock(JsonReader& r, const Json& value, const std::string& path,
                             IceBlock& b) {
  const float zero = 0.0f;
  // The chain stops at the first failure, and its order matters: the later calls look keys up in
  // `value`, so it must first be known to be an object. A field whose key is absent keeps the
  // value it had in `b`.
  if (!r.RequireObject(value, path) ||
      !r.OnlyKeys(value, path,
                  {"center", "westWall", "eastWall", "westVelocity", "eastVelocity", "thickness",
                   "elevation", "mass", "grounded", "isBerg", "willCalve", "destroyFlag",
                   "minimumUV1", "minimumUV2"}) ||
      !r.ReadFloat(value, path, "center", b.center) ||
      !r.ReadFloat(value, path, "westWall", b.westWall) ||
      !r.ReadFloat(value, path, "eastWall", b.eastWall) ||
      !r.ReadFloat(value, path, "westVelocity", b.westVelocity) ||
      !r.ReadFloat(value, path, "eastVelocity", b.eastVelocity) ||
      !r.ReadFloat(value, path, "thickness", b.thickness, zero) ||
      !r.ReadFloat(value, path, "elevation", b.elevation) ||
      !r.ReadFloat(value, path, "mass", b.mass) ||
      !r.ReadBool(value, path, "grounded", b.grounded) ||
      !r.ReadBool(value, path, "isBerg", b.isBerg) ||
      !r.ReadBool(value, path, "willCalve", b.willCalve) ||
      !r.ReadBool(value, path, "destroyFlag", b.destroyFlag) ||
      !r.ReadFloat(value, path, "minimumUV1", b.minimumUV1) ||
      !r.ReadFloat(value, path, "minimumUV2", b.minimumUV2)) {
    return false;
  }
  // The stretch divides by the width, so a block must be wider than nothing.
  if (b.eastWall <= b.westWall) {
    // Equal walls, such as 3 and 3, are refused too.
    return r.Fail(JsonReader::Child(path, "eastWall"),
                  "the east wall must lie east of the west wall");
  }
  return true;
}

SnapshotFile::Result SnapshotFile::Read(const std::string& path) {
  JsonReader reader(path);
  std::optional<Json> root = reader.Load();
  if (!root) return {std::nullopt, reader.error()};
  GlaciumSnapshot snapshot;
  // The results of these calls can be ignored because the reader remembers the first problem and
  // later ones do not replace it.
  reader.OnlyKeys(*root, "$",
                  {"isGreenland", "iceBlockArray", "snowInput", "snowMelt", "waterMelt"});
  reader.ReadBool(*root, "$", "isGreenland", snapshot.isGreenland);
  if (const Json* blocks = reader.FindArray(*root, "$", "iceBlockArray")) {
    std::string at = JsonReader::Child("$", "iceBlockArray");
    // Sizing the list first lets ReadBlock fill each block in place, over its default values.
    snapshot.iceBlockArray.resize(blocks->size());
    for (std::size_t i = 0; i < blocks->size() && reader.ok(); ++i) {
      // A problem in the third block is reported under a path such as
      // `$.iceBlockArray[2].thickness`.
      ReadBlock(reader, (*blocks)[i], JsonReader::Element(at, i), snapshot.iceBlockArray[i]);
    }
  }
  reader.ReadFloat(*root, "$", "snowInput", snapshot.snowInput, 0.0f);
  reader.ReadFloat(*root, "$", "snowMelt", snapshot.snowMelt, 0.0f);
  reader.ReadFloat(*root, "$", "waterMelt", snapshot.waterMelt, 0.0f);
  // After any problem the partly filled snapshot is dropped, so a caller gets either a whole
  // snapshot or a message.
  if (!reader.ok()) return {std::nullopt, reader.error()};
  return {std::move(snapshot), {}};
}

}  // namespace glacium
