#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A headless run's input, read whole before the first frame: one event a line,
/// `TIME VERB ARGS`, `#` starts a comment. X and Y are window pixels, origin top-left.
class Script {
 public:
  enum class Verb {
    MOUSE_DOWN,
    MOUSE_MOVE,
    MOUSE_UP,
    TOUCH_DOWN,
    TOUCH_MOVE,
    TOUCH_UP,
    KEY_DOWN,
    KEY_UP,
    CLICK,
    SCREENSHOT,
    QUIT
  };
  /// One line of the script.
  struct Event {
    double time = 0.0;  ///< game seconds
    Verb verb = Verb::QUIT;
    int id = 0;            ///< finger of the touch verbs
    float x = 0, y = 0;    ///< window pixels of the pointer verbs
    std::string argument;  ///< key name, object name or file
    int line = 0;          ///< line number in the file, from 1
  };

  /// Reads a script file; null and `error` ("FILE:LINE: problem") when it cannot be read or a
  /// line does not parse.
  static std::optional<Script> Load(const std::string& path, std::string* error);
  /// Parses script text; `name` is the file name used in errors.
  static std::optional<Script> Parse(const std::string& text, const std::string& name,
                                     std::string* error);
  /// One line of script text for an event (no time, no line end): `VERB ARGS`.
  static std::string Format(const Event& event);
  /// A time as a script line writes it, to 0.1 ms and never later than `seconds`, so the line
  /// applies in the frame whose clock reads `seconds`.
  static std::string FormatTime(double seconds);

  /// First line of a recorded run: `# glacium-record` and its `key=value` fields.
  static constexpr const char* RECORD_MARK = "# glacium-record";
  /// The fields of a first line `# glacium-record key=value ...`; empty when the script has none.
  const std::map<std::string, std::string>& recordFields() const { return recordFields_; }

  /// The file name the script came from.
  const std::string& name() const { return name_; }
  /// The events in time order (lines of equal time in file order).
  const std::vector<Event>& events() const { return events_; }

 private:
  std::string name_;
  std::vector<Event> events_;
  std::map<std::string, std::string> recordFields_;
};

}  // namespace engine
