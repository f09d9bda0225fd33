#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/input/script.h"

namespace engine {

/// Writes the input a run plays, line by line as it applies, in the script format, so that a
/// headless run of the file plays the same game. Each line is flushed, so a run that stops on
/// a fault still leaves what led to it.
class ScriptRecorder {
 public:
  /// Opens `path` for writing and writes `markFields` ("key=value ...") after the record mark
  /// as its first line; null, with `error` set, when the file cannot be written.
  static std::unique_ptr<ScriptRecorder> Open(const std::string& path,
                                              const std::string& markFields, std::string* error);
  ~ScriptRecorder();
  ScriptRecorder(const ScriptRecorder&) = delete;
  ScriptRecorder& operator=(const ScriptRecorder&) = delete;

  /// The file being written.
  const std::string& path() const { return path_; }
  /// Writes one event as applied in the frame whose clock reads `frameTime`. Screenshots are
  /// not the player's doing and are left out.
  void Write(const Script::Event& event, double frameTime);
  /// Ends the record with a quit in the frame at `frameTime`, unless one was written.
  void Finish(double frameTime);

 private:
  ScriptRecorder(std::string path, std::FILE* file) : path_(std::move(path)), file_(file) {}

  std::string path_;
  std::FILE* file_;
  bool quitWritten_ = false;
};

}  // namespace engine
