#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Field reading for animation files: an absent or null field takes its default, a field of the
/// wrong type, a number beyond the float range or a key nobody reads is a fault, thrown as
/// `std::runtime_error` naming the field and caught where the controller is parsed.
class AnimJson {
 public:
  /// Throws unless `data` is an object whose keys all appear in `known`.
  static void OnlyKeys(const nlohmann::json& data, const std::string& where,
                       std::initializer_list<std::string_view> known);
  /// A finite float, or `fallback` when absent or null.
  static float Float(const nlohmann::json& data, const char* key, float fallback);
  /// A 32-bit integer, or `fallback` when absent or null.
  static int Int(const nlohmann::json& data, const char* key, int fallback);
  /// A boolean, or `fallback` when absent or null.
  static bool Bool(const nlohmann::json& data, const char* key, bool fallback);
  /// A string, or `fallback` when absent or null.
  static std::string Text(const nlohmann::json& data, const char* key, const std::string& fallback);
  /// A string that must be there.
  static std::string RequiredText(const nlohmann::json& data, const char* key);
  /// The array under `key`; an empty one when absent or null.
  static const nlohmann::json& List(const nlohmann::json& data, const char* key);
  /// The object under `key`; an empty one when absent or null.
  static const nlohmann::json& Object(const nlohmann::json& data, const char* key);
  /// True when `key` holds something other than null.
  static bool Has(const nlohmann::json& data, const char* key);
};

}  // namespace engine
