#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// The one way every file of the program is parsed as JSON: nesting is bounded before the
/// library sees the text, and every failure of the library comes back as a message instead of an
/// exception. Also the shared check for keys a reader does not know.
class JsonText {
 public:
  /// Deepest nesting of arrays and objects any of our files needs, with room to spare.
  static constexpr int MAX_DEPTH = 64;

  /// Empty when `text` nests arrays and objects at most `maxDepth` deep, else the problem.
  static std::string DepthProblem(std::string_view text, int maxDepth = MAX_DEPTH);

  /// The parsed document, or nullopt with the problem (bad syntax, a number out of range, nesting
  /// too deep, a key given twice in one object) in `problem`.
  template <typename Json>
  static std::optional<Json> Parse(std::string_view text, std::string& problem) {
    problem = DepthProblem(text);
    if (!problem.empty()) return std::nullopt;
    KeyTracker keys;
    auto track = [&keys](int, typename Json::parse_event_t event, Json& parsed) {
      using Event = typename Json::parse_event_t;
      switch (event) {
        case Event::object_start:
          keys.Open(false);
          break;
        case Event::array_start:
          keys.Open(true);
          break;
        case Event::object_end:
        case Event::array_end:
          keys.Close();
          break;
        case Event::key:
          keys.Key(parsed.template get_ref<const std::string&>());
          break;
        case Event::value:
          keys.Value();
          break;
      }
      return true;
    };
    try {
      Json parsed = Json::parse(text, track);
      problem = keys.problem;
      if (!problem.empty()) return std::nullopt;
      return parsed;
    } catch (const typename Json::exception& e) {
      problem = WithoutTag(e.what());
      return std::nullopt;
    }
  }

  /// The first key of `object` that is not in `known`, or nullopt when there is none.
  template <typename Json>
  static std::optional<std::string> UnknownKey(const Json& object,
                                               std::initializer_list<std::string_view> known) {
    if (!object.is_object()) return std::nullopt;
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool found = false;
      for (std::string_view name : known) found = found || name == it.key();
      if (!found) return it.key();
    }
    return std::nullopt;
  }

  /// "unknown key "meltrate" (did you mean "meltRate"?)", naming the closest of `known`.
  static std::string UnknownKeyMessage(const std::string& key,
                                       std::initializer_list<std::string_view> known);

  /// The known key closest to `key` by edit distance, ignoring case; empty when `known` is.
  static std::string_view Nearest(std::string_view key,
                                  std::initializer_list<std::string_view> known);

 private:
  /// Follows the parser through nested objects and arrays, so the first key given twice in one
  /// object is named with the path of that object. The library would keep the last value without
  /// a word.
  struct KeyTracker {
    struct Level {
      bool isArray = false;
      std::size_t index = 0;
      std::string key;
      std::unordered_set<std::string> keys;
    };
    std::vector<Level> levels;
    std::string problem;

    void Open(bool isArray);
    void Close();
    void Key(const std::string& key);
    /// A number, text, bool or null has been read.
    void Value();
    std::string PathOf(std::size_t depth) const;
  };

  static std::string WithoutTag(const std::string& message);
};

}  // namespace engine
