#pragma once

#include <filesystem>
#include <string>

#include "records/statement.h"

namespace glacium {

/// Writes what a class does in a lesson (each level played, each quiz answer) as learning
/// records to the class's results folder. Off until a lesson starts it. Every statement is first
/// kept in a queue in the data folder, then copied to the folder and crossed off only once it is
/// there; while the folder is away or full they wait and are tried again at each level end, each
/// answer and each start. In a browser they stay in the page's storage for the teachers' panel to
/// download. Nothing is sent anywhere.
class ResultsRecorder {
 public:
  /// Turns recording on for `playerName` of `classCode` (both trimmed, at most 64 bytes, no
  /// control characters; a '/' of the class code becomes '-') into `folder`, and copies what waits.
  /// False, with an error line, when one of them is empty; recording stays as it was.
  static bool Start(const std::filesystem::path& folder, const std::string& classCode,
                    const std::string& playerName);
  /// Turns recording off; what waits stays queued for the next start.
  static void Stop();
  static bool Active();
  /// The folder of the running lesson; empty when off.
  static const std::filesystem::path& Folder();

  /// Records a level played to its end, then copies the queue.
  static void LevelPlayed(const Statement::LevelPlay& play);
  /// Records a quiz answer, then copies the queue.
  static void QuizAnswered(const Statement::QuizChoice& choice);

  /// Copies every waiting statement to its folder. True when none is left waiting.
  static bool Flush();
  /// Whether statements wait for a folder that could not be written, which the child is told.
  /// Never in a browser, where the page's storage is where they belong.
  static bool Waiting();
  /// The waiting statements, one a line, as a results file holds them.
  static std::string QueuedStatements();

  /// The queue; an empty path restores the default, `results-queue.jsonl` in the data folder.
  static void SetQueueFile(std::filesystem::path file);
  static std::filesystem::path QueueFile();
  /// This PC's id in results file names: made once, kept beside the queue.
  static std::string PcId();
};

}  // namespace glacium
