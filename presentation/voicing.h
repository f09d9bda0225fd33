#pragma once

#include <optional>
#include <string>

#include "engine/platform/speech_output.h"

namespace glacium {

/// The game speaking for itself, in the run's language at the stored rate. What is said belongs
/// to one of three parts, each with its own switch under the main one: details (the scene's
/// summary and the focused widget's name and help), changes (the alerts) and hints (the
/// tutorial's messages). The voice is opened the first time something is to be said; when there
/// is none, that is said once (a log line and `TakeUnavailableNotice`) and the game goes on
/// silent.
class Voicing {
 public:
  enum class Part { DETAILS, CHANGES, HINTS };
  /// The stored switches.
  struct Switches {
    bool on = false;
    bool details = true;
    bool changes = true;
    bool hints = true;
  };

  /// The switches as stored in the settings.
  static Switches Stored();
  /// Whether a text of `part` is spoken under `switches`.
  static bool Speaks(const Switches& switches, Part part);

  /// Speaks `text` when the stored switches let its part through; `interrupt` first stops what
  /// is being said, for what answers the player (a key, a move of the focus). Returns whether it
  /// went to the voice.
  bool Say(Part part, const std::string& text, bool interrupt);
  /// The words that tell the player voicing is not available, once, after a try to speak found
  /// no voice; none at every other call.
  std::optional<std::string> TakeUnavailableNotice();

 private:
  /// Opens the voice on the first call; whether there is one.
  bool Ready();

  engine::SpeechOutput speech_;
  bool tried_ = false;
  bool noticeDue_ = false;
};

}  // namespace glacium
