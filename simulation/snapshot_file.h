#pragma once

#include <optional>
#include <string>

#include "simulation/glacium_snapshot.h"
#include "simulation/json_reader.h"

namespace glacium {

/// Snapshot files: `{"isGreenland":...,"iceBlockArray":[{block fields}],"snowInput":...,
/// "snowMelt":...,"waterMelt":...}`, the blocks from the divide seawards.
class SnapshotFile {
 public:
  /// A snapshot, or the one-line message saying why the file could not be read.
  struct Result {
    std::optional<GlaciumSnapshot> snapshot;
    std::string error;
  };

  static Result Read(const std::string& path);
  /// Writes the file; returns the one-line message of a failure, empty on success.
  static std::string Write(const std::string& path, const GlaciumSnapshot& snapshot);

  static Json ToJson(const GlaciumSnapshot& snapshot);
  /// The stored fields of a block, by name.
  static Json BlockToJson(const IceBlock& block);

 private:
  static bool ReadBlock(JsonReader& reader, const Json& value, const std::string& path,
                        IceBlock& block);
};

}  // namespace glacium
