#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/curve.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace glacium {

/// Content JSON: keys keep their order and numbers are 32-bit floats, so what is written reads
/// back exactly and prints without double-precision noise.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

/// Reads the fields of one content file and keeps the first problem found, as one line naming
/// the file, the field (a JSON path such as `$.bedrock.keys[2].value`) and the problem.
/// A key that is absent or null leaves its value as it was (null means unset); every `Read...`
/// returns false after a problem.
class JsonReader {
 public:
  static constexpr float kNoMinimum = -std::numeric_limits<float>::infinity();
  static constexpr float kNoMaximum = std::numeric_limits<float>::infinity();

  /// The range every key's time and value of a curve must lie in (and the largest tangent).
  struct CurveLimits {
    float minTime = kNoMinimum;
    float maxTime = kNoMaximum;
    float minValue = kNoMinimum;
    float maxValue = kNoMaximum;
    float maxTangent = kNoMaximum;
  };

  explicit JsonReader(std::string file);

  /// Parses the file; empty when it is missing, not JSON (nested too deep, a number out of
  /// range) or not an object at the top.
  std::optional<Json> Load();
  /// Parses `text` as if it were the file's contents, the same way `Load` does.
  std::optional<Json> Parse(std::string_view text);

  /// A problem, naming the key and the nearest known one, when `object` holds a key not in
  /// `known`. One call per object a loader reads.
  bool OnlyKeys(const Json& object, const std::string& path,
                std::initializer_list<std::string_view> known);

  /// The value under `key`, or null when it is absent or null.
  static const Json* Find(const Json& object, const char* key);

  bool ReadFloat(const Json& object, const std::string& path, const char* key, float& out,
                 float minimum = kNoMinimum, float maximum = kNoMaximum);
  bool ReadInt(const Json& object, const std::string& path, const char* key, int& out,
               int minimum = std::numeric_limits<int>::min(),
               int maximum = std::numeric_limits<int>::max());
  bool ReadBool(const Json& object, const std::string& path, const char* key, bool& out);
  bool ReadString(const Json& object, const std::string& path, const char* key, std::string& out);
  bool ReadVector2(const Json& object, const std::string& path, const char* key,
                   engine::Vector2& out);
  /// Exactly `count` numbers under `key`, each within [minimum, maximum].
  bool ReadFloats(const Json& object, const std::string& path, const char* key, float* out,
                  std::size_t count, float minimum = kNoMinimum, float maximum = kNoMaximum);
  /// At most `maxCount` vectors, each number within [-limit, limit].
  bool ReadVector3List(const Json& object, const std::string& path, const char* key,
                       std::vector<engine::Vector3>& out,
                       std::size_t maxCount = std::numeric_limits<std::size_t>::max(),
                       float limit = kNoMaximum);
  /// A curve `{"keys":[{"time","value","inTangent","outTangent"}, ...]}` with at least one key,
  /// every number within `limits`.
  bool ReadCurve(const Json& object, const std::string& path, const char* key, engine::Curve& out,
                 const CurveLimits& limits);
  /// The same with no bounds beyond finite numbers.
  bool ReadCurve(const Json& object, const std::string& path, const char* key, engine::Curve& out);
  /// A problem at `path` when the file `name` names would not be inside `folder` or is no
  /// regular file (see `engine::BoundedFile::Resolve`); an empty name is left to the caller.
  bool CheckFileName(const std::string& path, const std::string& folder, const std::string& name);
  /// The array under `key`, or null when it is absent; a problem when it is not an array.
  const Json* FindArray(const Json& object, const std::string& path, const char* key);
  /// A problem when `value` is not an object.
  bool RequireObject(const Json& value, const std::string& path);

  /// Records a problem at `path`; only the first one is kept. Returns false.
  bool Fail(const std::string& path, const std::string& problem);
  bool ok() const { return error_.empty(); }
  /// The one-line message, empty while there is no problem.
  const std::string& error() const { return error_; }
  const std::string& file() const { return file_; }

  static std::string Child(const std::string& path, const char* key) { return path + "." + key; }
  static std::string Element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
  }

 private:
  bool ToFloat(const Json& value, const std::string& path, float& out, float minimum,
               float maximum);
  bool ToVector(const Json& value, const std::string& path, float* out, std::size_t size,
                float minimum = kNoMinimum, float maximum = kNoMaximum);

  std::string file_;
  std::string error_;
};

}  // namespace glacium
