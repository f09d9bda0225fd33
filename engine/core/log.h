#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The game's log: info and error lines with {0}-style placeholders, written to standard error
/// and, once `OpenFile` has been called, to that file as well.
class Log {
 public:
  enum class Level { INFO, ERROR };
  /// Receives every line after it is written; tests use it to see what was logged.
  using Listener = std::function<void(Level, const std::string&)>;

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
  }

  /// Writes one line as it stands (no placeholders are read).
  static void Write(Level level, std::string_view line);
  /// Also writes every later line to `path` (appending). Returns false when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
  /// Lines are no longer printed to standard error (the file and listener still get them).
  static void SetQuiet(bool quiet);
  /// Standard error shows only lines at `level` or above (the file and listener get every line).
  static void SetConsoleLevel(Level level);
  /// Error lines written to standard error and the file end with ` (context)`, so each one
  /// names what is needed to play the run again (its seed, its record); empty for none.
  static void SetErrorContext(std::string context);
  /// Replaces the listener; an empty function removes it.
  static void SetListener(Listener listener);
};

}  // namespace engine
