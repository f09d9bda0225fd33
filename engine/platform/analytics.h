#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Records named events with a few values as JSON lines in a local file; nothing leaves the
/// machine.
class Analytics {
 public:
  /// One recorded value. Pass floats as `float` (1.0f): a double literal matches no alternative.
  using Value = std::variant<int, float, bool, std::string>;
  /// Values of one event by name.
  using Values = std::map<std::string, Value>;

  /// Appends `{"event":name,"time":"<UTC ISO 8601>","values":{...}}` and a newline to the file,
  /// making its folder when missing. Returns false with one error line when it cannot be written.
  static bool CustomEvent(const std::string& name, const Values& values);
  /// Where later events go; an empty path restores the default.
  static void SetFile(std::filesystem::path file);
  /// Where events go: the file given to `SetFile`, else `analytics.jsonl` in the user's data
  /// folder.
  static std::filesystem::path File();
};

}  // namespace engine
