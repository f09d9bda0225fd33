/*
 * Turns JSON text into range-checked C++ values and keeps one error message that names the file
 * and the place in the document. Load or Parse delivers the root object, and the Read methods then
 * pick single fields out of it. An absent or null field counts as success and leaves the output
 * alone, so callers put defaults there first. Once `ok()` is false the Read methods return false
 * without reading, so a run of calls can be checked at its end.
 */
#include "simulation/json_reader.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/bounded_file.h"
#include "engine/core/json_text.h"

namespace glacium {

namespace {

/// "a string", "an array"... for messages.
std::string Described(const Json& value) {
  // A vowel counts only at position 0: "array" gives "an array", while "number" has its first
  // vowel at 1 and gives "a number".
  std::string name = value.type_name();
  bool vowel = name.find_first_of("aeiou") == 0;
  return (vowel ? "an " : "a ") + name;
}

}  // namespace

JsonReader::JsonReader(std::string file) : file_(std::move(file)) {}

bool JsonReader::Fail(const std::string& path, const std::string& problem) {
  // The first problem is kept, as later ones may only follow from it. The constant false lets
  // callers report and leave in one statement.
  if (error_.empty()) error_ = fmt::format("{}: {}: {}", file_, path, problem);
  return false;
}

std::optional<Json> JsonReader::Load() {
  engine::BoundedFile::Contents text =
      engine::BoundedFile::Read(file_, engine::BoundedFile::MAX_CONTENT_BYTES);
  if (!text.bytes) {
    Fail("$", text.problem);
    return std::nullopt;
  }
  return Parse(*text.bytes);
}

std::optional<Json> JsonReader::Parse(std::string_view text) {
  std::string problem;
  std::optional<Json> root = engine::JsonText::Parse<Json>(text, problem);
  if (!root) {
    Fail("$", "not JSON: " + problem);
    return std::nullopt;
  }
  // Find treats a root of another kind as having no keys, so without this check a file holding
  // just `[]` would read as all defaults.
  if (!RequireObject(*root, "$")) return std::nullopt;
  return root;
}

bool JsonReader::OnlyKeys(const Json& object, const std::string& path,
                          std::initializer_list<std::string_view> known) {
  if (!ok()) return false;
  // A misspelt key would otherwise look like an absent one and silently leave the default in
  // place.
  std::optional<std::string> unknown = engine::JsonText::UnknownKey(object, known);
  if (!unknown) return true;
  return Fail(Child(path, unknown->c_str()), engine::JsonText::UnknownKeyMessage(*unknown, known));
}

// A key set to null counts as absent. The result points into `object`, so it is valid only while
// that value lives unchanged.
const Json* JsonReader::Find(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

bool JsonReader::RequireObject(const Json& value, const std::string& path) {
  if (value.is_object()) return true;
  return Fail(path, "expected an object, got " + Described(value));
}

bool JsonReader::ToFloat(const Json& value, const std::string& path, float& out, float minimum,
                         float maximum) {
  if (!value.is_number()) return Fail(path, "expected a number, got " + Described(value));
  // The finite check has to follow the narrowing to float: 1e39 is an ordinary double but becomes
  // infinity here.
  float number = value.get<float>();
  if (!std::isfinite(number)) return Fail(path, "the number is not finite");
  if (number < minimum)
    return Fail(path, fmt::format("{} is below the minimum {}", number, minimum));
  if (number > maximum)
    return Fail(path, fmt::format("{} is above the maximum {}", number, maximum));
  out = number;
  return true;
}

// Elements go straight into `out`, so a failure at index 2 leaves 0 and 1 already overwritten.
// Callers therefore pass a scratch buffer and copy it on success.
bool JsonReader::ToVector(const Json& value, const std::string& path, float* out, std::size_t size,
                          float minimum, float maximum) {
  if (!value.is_array() || value.size() != size) {
    return Fail(path, fmt::format("expected an array of {} numbers", size));
  }
  for (std::size_t i = 0; i < size; ++i) {
    if (!ToFloat(value[i], Element(path, i), out[i], minimum, maximum)) return false;
  }
  return true;
}

bool JsonReader::ReadFloat(const Json& object, const std::string& path, const char* key, float& out,
                           float minimum, float maximum) {
  if (!ok()) return false;
  const Json* value = Find(object, key);
  if (!value) return true;
  float number = 0.0f;
  if (!ToFloat(*value, Child(path, key), number, minimum, maximum)) return false;
  out = number;
  return true;
}

bool JsonReader::ReadInt(const Json& object, const std::string& path, const char* key, int& out,
                         int minimum, int maximum) {
  if (!ok()) return false;
  const Json* value = Find(object, key);
  if (!value) return true;
  std::string at = Child(path, key);
  // A number written with a decimal point, such as 3.0, is stored as floating point and refused
  // here.
  if (!value->is_number_integer()) return Fail(at, "expected an integer, got " + Described(*value));
  // Large unsigned values are caught before the signed conversion, which would wrap them:
  // 18446744073709551615 would turn into -1 and could pass the checks below.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(INT32_MAX)) {
    return Fail(at, "the integer is out of range");
  }
  std::int64_t number = value->get<std::int64_t>();
  // The comparisons stay in 64 bits, so -3000000000 is rejected before the cast to int could
  // change it.
  if (number > INT32_MAX || number < INT32_MIN) return Fail(at, "the integer is out of range");
  if (number < minimum) return Fail(at, fmt::format("{} is below the minimum {}", number, minimum));
  if (number > maximum) return Fail(at, fmt::format("{} is above the maximum {}", number, maximum));
  out = int(number);
  return true;
}

bool JsonReader::ReadBool(const Json& object, const std::string& path, const char* key, bool& out) {
  if (!ok()) return false;
  const Json* value = Find(object, key);
  if (!value) return true;
  if (!value->is_boolean()) {
    return Fail(Child(path, key), "expected true or false, got " + Described(*value));
  }
  out = value->get<bool>();
  return true;
}

bool JsonReader::ReadString(const Json& object, const std::string& path, const char* key,
                            std::string& out) {
  if (!ok()) return false;
  const Json* value = Find(object, key);
  if (!value) return true;
  if (!value->is_string()) {
    return Fail(Child(path, key), "expected a string, got " + Described(*value));
  }
  out = value->get<std::string>();
  return true;
}

bool JsonReader::CheckFileName(const std::string& path, const std::string& folder,
                               const std::string& name) {
  if (!ok()) return false;
  // An empty name means no file is chosen, so there is nothing to resolve.
  if (name.empty()) return true;
  engine::BoundedFile::Resolved file = engine::BoundedFile::Resolve(folder, name);
  return file.problem.empty() || Fail(path, file.problem);
}

bool JsonReader::ReadFloats(const Json& object, const std::string& path, const char* key,
                            float* out, std::size_t count, float minimum, float maximum) {
  if (!ok()) return false;
  const Json* value = Find(object, key);
  if (!value) return true;
  // The scratch vector keeps `out` whole on failure: with three numbers expected, [1, 2, "x"]
  // changes none of them.
  std::vector<float> numbers(count);
  if (!ToVector(*value, Child(path, key), numbers.data(), count, minimum, maximum)) return false;
  std::copy(numbers.begin(), numbers.end(), out);
  return true;
}

bool JsonReader::ReadVector2(const Json& object, const std::string& path, const char* key,
                             engine::Vector2& out) {
  // Starts from the current values because ReadFloats also returns true for an absent key; the
  // assignment below then writes the same two numbers back.
  float xy[2] = {out.x, out.y};
  if (!ReadFloats(object, path, key, xy, 2)) return false;
  out = {xy[0], xy[1]};
  return true;
}

bool JsonReader::ReadVector3List(const Json& object, const std::string& path, const char* key,
                                 std::vector<engine::Vector3>& out, std::size_t maxCount,
                                 float limit) {
  const Json* list = FindArray(object, path, key);
  // A null list means either an absent key or a reported error, and `ok()` tells the two apart.
  if (!list) return ok();
  std::vector<engine::Vector3> vectors;
  std::string at = Child(path, key);
  if (list->size() > maxCount)
    return Fail(at, fmt::format("{} points; at most {}", list->size(), maxCount));
  for (std::size_t i = 0; i < list->size(); ++i) {
    float xyz[3];
    if (!ToVector((*list)[i], Element(at, i), xyz, 3, -limit, limit)) return false;
    vectors.emplace_back(xyz[0], xyz[1], xyz[2]);
  }
  // The old list is replaced only after every point has passed. An empty array clears it, whereas
  // an absent key keeps it.
  out = std::move(vectors);
  return true;
}

// Returns null for an earlier error, an absent key and a value of the wrong type; only the absent
// key leaves `ok()` true, so callers test that next.
const Json* JsonReader::FindArray(const Json& object, const std::string& path, const char* key) {
  if (!ok()) return nullptr;
  const Json* value = Find(object, key);
  if (!value) return nullptr;
  if (!value->is_array()) {
    Fail(Child(path, key), "expected an array, got " + Described(*value));
    return nullptr;
  }
  return value;
}

bool JsonReader::ReadCurve(const Json& object, const std::string& path, const char* key,
                           engine::Curve& out) {
  return ReadCurve(object, path, key, out, CurveLimits{});
}

// The curve itself may be absent, which keeps `out`, but one that is present must have a non-empty
// "keys" array.
bool JsonReader::ReadCurve(const Json& object, const std::string& path, const char* key,
                           engine::Curve& out, const CurveLimits& limits) {
  if (!ok()) return false;
  const Json* curve = Find(object, key);
  if (!curve) return true;
  std::string at = Child(path, key);
  if (!RequireObject(*curve, at) || !OnlyKeys(*curve, at, {"keys"})) return false;
  const Json* keys = FindArray(*curve, at, "keys");
  // FindArray has already reported a "keys" value of the wrong type; past this point a null
  // pointer means the array is absent.
  if (!ok()) return false;
  std::string keysAt = Child(at, "keys");
  // Every lookup along the flow line needs a value: a curve with no keys is a mistake.
  if (!keys || keys->empty()) return Fail(keysAt, "a curve needs at least one key");
  std::vector<engine::Keyframe> frames;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const Json& k = (*keys)[i];
    std::string kAt = Element(keysAt, i);
    // Fields the key leaves out keep what Keyframe's own construction gives them.
    engine::Keyframe frame;
    // The object test comes first because the reads below treat a non-object as one with every
    // field absent. The chain stops at the first failure, and tangents are limited symmetrically
    // around 0.
    if (!RequireObject(k, kAt) || !OnlyKeys(k, kAt, {"time", "value", "inTangent", "outTangent"}) ||
        !ReadFloat(k, kAt, "time", frame.time, limits.minTime, limits.maxTime) ||
        !ReadFloat(k, kAt, "value", frame.value, limits.minValue, limits.maxValue) ||
        !ReadFloat(k, kAt, "inTangent", frame.inTangent, -limits.maxTangent, limits.maxTangent) ||
        !ReadFloat(k, kAt, "outTangent", frame.outTangent, -limits.maxTangent, limits.maxTangent)) {
      return false;
    }
    frames.push_back(frame);
  }
  // Assigned last, so one bad key leaves the caller's previous curve intact.
  out = engine::Curve(std::move(frames));
  return true;
}

}  // namespace glacium
