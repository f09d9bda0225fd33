#pragma once

#include <memory>
#include <string>

namespace engine {

/// The computer's own voice: on the desktop the speech daemon (speech-dispatcher, through which
/// the desktop's screen reader speaks too), in a browser the page's speech synthesis. Texts are
/// queued and spoken one after another; nothing here waits for speech to end.
class SpeechOutput {
 public:
  /// The slowest and fastest rates, in percent of the voice's usual rate.
  static constexpr int MIN_RATE = 50;
  static constexpr int MAX_RATE = 200;

  SpeechOutput();
  ~SpeechOutput();
  SpeechOutput(const SpeechOutput&) = delete;
  SpeechOutput& operator=(const SpeechOutput&) = delete;

  /// Connects to the voice; false with `problem` set when there is none (no daemon, a build
  /// without speech, a browser without speech synthesis). On the desktop the daemon named by
  /// SPEECHD_ADDRESS is used as it is; without that variable the usual one is started when it
  /// is not running yet.
  bool Open(std::string* problem);
  /// Whether `Open` connected.
  bool Available() const;
  /// Queues `text` in the language `language` (a code such as "de") at `ratePercent` of the
  /// usual rate (held to `MIN_RATE`..`MAX_RATE`); nothing when not connected.
  void Speak(const std::string& text, const std::string& language, int ratePercent);
  /// Stops what is being said and drops what is queued.
  void Cancel();
  /// The daemon's rate from -100 to 100 for a rate in percent: 100 % is 0, the ends of the
  /// range its ends.
  static int DaemonRate(int ratePercent);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace engine
