/*
 * Reads typed fields out of parsed JSON and turns each fault into an exception whose text can be
 * shown to whoever wrote the data. The readers share one lookup that treats a null like an absent
 * key, so fallbacks apply to both, and then check type and range before converting. List and
 * Object hand out references into the caller's document, which must outlive their use.
 */
#include "engine/anim/anim_json.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/json_text.h"

namespace engine {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const char* key, const std::string& problem) {
  throw std::runtime_error(fmt::format("\"{0}\": {1}", key, problem));
}

// A non-object throws here, so a caller need not test the parent first.
const json* Find(const json& data, const char* key) {
  if (!data.is_object())
    throw std::runtime_error("expected an object, got " + std::string(data.type_name()));
  auto it = data.find(key);
  if (it == data.end() || it->is_null()) return nullptr;
  return &*it;
}

}  // namespace

void AnimJson::OnlyKeys(const json& data, const std::string& where,
                        std::initializer_list<std::string_view> known) {
  if (!data.is_object()) throw std::runtime_error(where + ": expected an object");
  if (auto unknown = JsonText::UnknownKey(data, known))
    throw std::runtime_error(where + ": " + JsonText::UnknownKeyMessage(*unknown, known));
}

float AnimJson::Float(const json& data, const char* key, float fallback) {
  const json* value = Find(data, key);
  if (!value) return fallback;
  if (!value->is_number()) Fail(key, "expected a number");
  double number = value->get<double>();
  // Tested as a double, before narrowing: 1e39 is a valid double but has no float value, so it is
  // refused.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
    Fail(key, "the number is out of range");
  return float(number);
}

int AnimJson::Int(const json& data, const char* key, int fallback) {
  const json* value = Find(data, key);
  if (!value) return fallback;
  // A number written as 3.0 is a float to the parser and is refused even though it is whole.
  if (!value->is_number_integer()) Fail(key, "expected an integer");
  // Unsigned values are compared as unsigned, because a huge one read as signed could turn
  // negative and pass the upper check. For example 3000000000 exceeds 2147483647 and fails.
  if (value->is_number_unsigned()
          ? value->get<std::uint64_t>() > std::uint64_t(INT32_MAX)
          : (value->get<std::int64_t>() > INT32_MAX || value->get<std::int64_t>() < INT32_MIN))
    Fail(key, "the integer is out of range");
  return value->get<int>();
}

bool AnimJson::Bool(const json& data, const char* key, bool fallback) {
  const json* value = Find(data, key);
  if (!value) return fallback;
  if (!value->is_boolean()) Fail(key, "expected true or false");
  return value->get<bool>();
}

std::string AnimJson::Text(const json& data, const char* key, const std::string& fallback) {
  const json* value = Find(data, key);
  if (!value) return fallback;
  if (!value->is_string()) Fail(key, "expected a string");
  return value->get<std::string>();
}

std::string AnimJson::RequiredText(const json& data, const char* key) {
  // Null counts as missing, but an empty string is accepted.
  if (!Find(data, key)) Fail(key, "missing");
  return Text(data, key, {});
}

const json& AnimJson::List(const json& data, const char* key) {
  // Static, because the caller receives a reference that has to stay valid after the return.
  static const json empty = json::array();
  const json* value = Find(data, key);
  if (!value) return empty;
  if (!value->is_array()) Fail(key, "expected an array");
  return *value;
}

const json& AnimJson::Object(const json& data, const char* key) {
  static const json empty = json::object();
  const json* value = Find(data, key);
  if (!value) return empty;
  if (!value->is_object()) Fail(key, "expected an object");
  return *value;
}

bool AnimJson::Has(const json& data, const char* key) {
  return Find(data, key) != nullptr;
}

}  // namespace engine
