/*
 * Writes played events to a file as script lines, below a first line that holds the record mark.
 * Open creates the recorder, which owns the file until its destructor closes it. Finish goes
 * through Write, which ignores everything after the first quit.
 */
#include "engine/input/script_recorder.h"

#include <fmt/format.h>

namespace engine {

std::unique_ptr<ScriptRecorder> ScriptRecorder::Open(const std::string& path,
                                                     const std::string& markFields,
                                                     std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    if (error) *error = fmt::format("{0}: cannot open the file for writing", path);
    return nullptr;
  }
  std::unique_ptr<ScriptRecorder> recorder(new ScriptRecorder(path, file));
  fmt::print(file, "{0} {1}\n", Script::RECORD_MARK, markFields);
  std::fflush(file);
  return recorder;
}

ScriptRecorder::~ScriptRecorder() {
  std::fclose(file_);
}

void ScriptRecorder::Write(const Script::Event& event, double frameTime) {
  if (event.verb == Script::Verb::SCREENSHOT || quitWritten_) return;
  // Stamping the frame's time lets a replay apply the event in the frame with that clock reading.
  fmt::print(file_, "{0} {1}\n", Script::FormatTime(frameTime), Script::Format(event));
  std::fflush(file_);
  quitWritten_ = event.verb == Script::Verb::QUIT;
}

void ScriptRecorder::Finish(double frameTime) {
  Script::Event quit;
  quit.verb = Script::Verb::QUIT;
  Write(quit, frameTime);
}

}  // namespace engine
