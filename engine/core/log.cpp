/*
 * Sends each line to standard error, the open file and the listener, in that order. The setters
 * change one shared state that `Write` reads on every call, so a change applies from the next line
 * on.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {
struct LogSinks {
  std::FILE* file = nullptr;
  bool quiet = false;
  Log::Level consoleLevel = Log::Level::INFO;
  Log::Listener listener;
  std::string errorContext;
};

// Built on first use, so even a static initialiser in another file can log.
LogSinks& Sinks() {
  static LogSinks sinks;
  return sinks;
}
}  // namespace

void Log::Write(Level level, std::string_view line) {
  LogSinks& sinks = Sinks();
  const char* tag = level == Level::ERROR ? "error: " : "";
  std::string context;
  if (level == Level::ERROR && !sinks.errorContext.empty())
    context = " (" + sinks.errorContext + ")";
  if (!sinks.quiet && level >= sinks.consoleLevel)
    std::fprintf(stderr, "%s%.*s%s\n", tag, int(line.size()), line.data(), context.c_str());
  if (sinks.file) {
    std::fprintf(sinks.file, "%s%.*s%s\n", tag, int(line.size()), line.data(), context.c_str());
    // Flushed per line, so a later crash does not lose it.
    std::fflush(sinks.file);
  }
  // The listener gets the bare line, without tag or context.
  if (sinks.listener) sinks.listener(level, std::string(line));
}

bool Log::OpenFile(const std::string& path) {
  // Closing first means a failed open leaves no file.
  CloseFile();
  Sinks().file = std::fopen(path.c_str(), "a");
  return Sinks().file != nullptr;
}

void Log::CloseFile() {
  if (Sinks().file) std::fclose(Sinks().file);
  Sinks().file = nullptr;
}

void Log::SetQuiet(bool quiet) {
  Sinks().quiet = quiet;
}

void Log::SetConsoleLevel(Level level) {
  Sinks().consoleLevel = level;
}

void Log::SetErrorContext(std::string context) {
  Sinks().errorContext = std::move(context);
}

void Log::SetListener(Listener listener) {
  Sinks().listener = std::move(listener);
}

}  // namespace engine
