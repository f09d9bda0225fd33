#include "simulation/json_reader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace glacium {

namespace {

/// "a string", "an array"... for messages.
std::string Described(const Json& value) {
  std::string name = value.type_name();
  bool vowel = name.find_first_of("aeiou") == 0;
  return (vowel ? "an " : "a ") + name;
}

/// nlohmann's parse messages start with an exception tag the reader has no use for.
std::string WithoutTag(const std::string& message) {
  std::size_t end = message.find("] ");
  return end == std::string::npos ? message : message.substr(end + 2);
}

}  // namespace

JsonReader::JsonReader(std::string file) : file_(std::move(file)) {}

bool JsonReader::Fail(const std::string& path, const std::string& problem) {
  if (error_.empty()) error_ = fmt::format("{}: {}: {}", file_, path, problem);
  return false;
}

std::optional<Json> JsonReader::Load() {
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    Fail("$", "cannot open the file");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  Json root;
  try {
    root = Json::parse(text.str());
  } catch (const Json::exception& e) {
    Fail("$", "not JSON: " + WithoutTag(e.what()));
    return std::nullopt;
  }
  if (!RequireObject(root, "$")) return std::nullopt;
  return root;
}

bool JsonReader::RequireObject(const Json& value, const std::string& path) {
  if (value.is_object()) return true;
  return Fail(path, "expected an object, got " + Described(value));
}

bool JsonReader::ToFloat(const Json& value, const std::string& path, float& out) {
  if (!value.is_number()) return Fail(path, "expected a number, got " + Described(value));
  float number = value.get<float>();
  if (!std::isfinite(number)) return Fail(path, "the number is not finite");
  out = number;
  return true;
}

bool JsonReader::ToVector(const Json& value, const std::string& path, float* out,
                          std::size_t size) {
  if (!value.is_array() || value.size() != size) {
    return Fail(path, fmt::format("expected an array of {} numbers", size));
  }
  for (std::size_t i = 0; i < size; ++i) {
    if (!ToFloat(value[i], Element(path, i), out[i])) return false;
  }
  return true;
}

bool JsonReader::ReadFloat(const Json& object, const std::string& path, const char* key, float& out,
                           float minimum) {
  if (!ok()) return false;
  auto it = object.find(key);
  if (it == object.end()) return true;
  std::string at = Child(path, key);
  float value = 0.0f;
  if (!ToFloat(*it, at, value)) return false;
  if (value < minimum) return Fail(at, fmt::format("{} is below the minimum {}", value, minimum));
  out = value;
  return true;
}

bool JsonReader::ReadInt(const Json& object, const std::string& path, const char* key, int& out,
                         int minimum) {
  if (!ok()) return false;
  auto it = object.find(key);
  if (it == object.end()) return true;
  std::string at = Child(path, key);
  if (!it->is_number_integer()) return Fail(at, "expected an integer, got " + Described(*it));
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(INT32_MAX)) {
    return Fail(at, "the integer is out of range");
  }
  std::int64_t value = it->get<std::int64_t>();
  if (value > INT32_MAX || value < INT32_MIN) return Fail(at, "the integer is out of range");
  if (value < minimum) return Fail(at, fmt::format("{} is below the minimum {}", value, minimum));
  out = int(value);
  return true;
}

bool JsonReader::ReadBool(const Json& object, const std::string& path, const char* key, bool& out) {
  if (!ok()) return false;
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_boolean()) {
    return Fail(Child(path, key), "expected true or false, got " + Described(*it));
  }
  out = it->get<bool>();
  return true;
}

bool JsonReader::ReadString(const Json& object, const std::string& path, const char* key,
                            std::string& out) {
  if (!ok()) return false;
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_string()) return Fail(Child(path, key), "expected a string, got " + Described(*it));
  out = it->get<std::string>();
  return true;
}

bool JsonReader::ReadVector2(const Json& object, const std::string& path, const char* key,
                             engine::Vector2& out) {
  if (!ok()) return false;
  auto it = object.find(key);
  if (it == object.end()) return true;
  float xy[2];
  if (!ToVector(*it, Child(path, key), xy, 2)) return false;
  out = {xy[0], xy[1]};
  return true;
}

bool JsonReader::ReadVector3List(const Json& object, const std::string& path, const char* key,
                                 std::vector<engine::Vector3>& out) {
  const Json* list = FindArray(object, path, key);
  if (!list) return ok();
  std::vector<engine::Vector3> vectors;
  std::string at = Child(path, key);
  for (std::size_t i = 0; i < list->size(); ++i) {
    float xyz[3];
    if (!ToVector((*list)[i], Element(at, i), xyz, 3)) return false;
    vectors.emplace_back(xyz[0], xyz[1], xyz[2]);
  }
  out = std::move(vectors);
  return true;
}

const Json* JsonReader::FindArray(const Json& object, const std::string& path, const char* key) {
  if (!ok()) return nullptr;
  auto it = object.find(key);
  if (it == object.end()) return nullptr;
  if (!it->is_array()) {
    Fail(Child(path, key), "expected an array, got " + Described(*it));
    return nullptr;
  }
  return &*it;
}

bool JsonReader::ReadCurve(const Json& object, const std::string& path, const char* key,
                           engine::Curve& out) {
  if (!ok()) return false;
  auto it = object.find(key);
  if (it == object.end()) return true;
  std::string at = Child(path, key);
  if (!RequireObject(*it, at)) return false;
  const Json* keys = FindArray(*it, at, "keys");
  if (!ok()) return false;
  std::string keysAt = Child(at, "keys");
  // Every lookup along the flow line needs a value: a curve with no keys is a mistake.
  if (!keys || keys->empty()) return Fail(keysAt, "a curve needs at least one key");
  std::vector<engine::Keyframe> frames;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const Json& k = (*keys)[i];
    std::string kAt = Element(keysAt, i);
    engine::Keyframe frame;
    if (!RequireObject(k, kAt) || !ReadFloat(k, kAt, "time", frame.time) ||
        !ReadFloat(k, kAt, "value", frame.value) ||
        !ReadFloat(k, kAt, "inTangent", frame.inTangent) ||
        !ReadFloat(k, kAt, "outTangent", frame.outTangent)) {
      return false;
    }
    frames.push_back(frame);
  }
  out = engine::Curve(std::move(frames));
  return true;
}

}  // namespace glacium
