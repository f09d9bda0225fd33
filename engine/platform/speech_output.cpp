#include "engine/platform/speech_output.h"

#include <algorithm>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#elif defined(GLACIUM_HAVE_SPEECHD)
#include <csignal>

#include <libspeechd.h>
#endif

#ifdef __EMSCRIPTEN__
// The page's speech synthesis: each text an utterance of its own, queued by the browser.
// clang-format off
EM_JS(int, glacium_speech_available, (), {
  return (typeof speechSynthesis !== 'undefined' &&
          typeof SpeechSynthesisUtterance !== 'undefined') ? 1 : 0;
});

EM_JS(void, glacium_speech_speak, (const char* text, const char* language, double rate), {
  try {
    var utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.lang = UTF8ToString(language);
    utterance.rate = rate;
    speechSynthesis.speak(utterance);
  } catch (error) {
    console.error('Glacium: cannot speak: ' + error);
  }
});

EM_JS(void, glacium_speech_cancel, (), {
  try {
    speechSynthesis.cancel();
  } catch (error) {
  }
});
// clang-format on
#endif

namespace engine {

int SpeechOutput::DaemonRate(int ratePercent) {
  const int percent = std::clamp(ratePercent, MIN_RATE, MAX_RATE);
  // Below the usual rate the steps are twice as large, so that 50 % reaches -100.
  return percent >= 100 ? (percent - 100) * 100 / (MAX_RATE - 100)
                        : (percent - 100) * 100 / (100 - MIN_RATE);
}

#ifdef __EMSCRIPTEN__

struct SpeechOutput::Connection {};

bool SpeechOutput::Open(std::string* problem) {
  if (!glacium_speech_available()) {
    if (problem) *problem = "this browser has no speech synthesis";
    return false;
  }
  connection_ = std::make_unique<Connection>();
  return true;
}

void SpeechOutput::Speak(const std::string& text, const std::string& language, int ratePercent) {
  if (!connection_) return;
  glacium_speech_speak(text.c_str(), language.c_str(),
                       std::clamp(ratePercent, MIN_RATE, MAX_RATE) / 100.0);
}

void SpeechOutput::Cancel() {
  if (connection_) glacium_speech_cancel();
}

#elif defined(GLACIUM_HAVE_SPEECHD)

struct SpeechOutput::Connection {
  SPDConnection* spd = nullptr;
  std::string language;
  int rate = 0;
  ~Connection() {
    if (spd) spd_close(spd);
  }
};

bool SpeechOutput::Open(std::string* problem) {
  // A daemon that goes away must not end the game with SIGPIPE on the next text sent to it.
  std::signal(SIGPIPE, SIG_IGN);
  char* error = nullptr;
  // A daemon named by the environment is meant as it is; only the usual one is started here.
  const bool autospawn = std::getenv("SPEECHD_ADDRESS") == nullptr;
  SPDConnectionAddress* address = spd_get_default_address(&error);
  SPDConnection* spd = nullptr;
  if (address) {
    std::free(error);
    error = nullptr;
    spd = spd_open2("glacium", "voicing", nullptr, SPD_MODE_SINGLE, address, autospawn ? 1 : 0,
                    &error);
    SPDConnectionAddress__free(address);
  }
  if (!spd) {
    if (problem) *problem = error ? error : "no speech daemon answers";
    std::free(error);
    return false;
  }
  std::free(error);
  connection_ = std::make_unique<Connection>();
  connection_->spd = spd;
  return true;
}

void SpeechOutput::Speak(const std::string& text, const std::string& language, int ratePercent) {
  if (!connection_ || text.empty()) return;
  Connection& connection = *connection_;
  // The daemon keeps both for the connection; they are sent only when they change.
  if (language != connection.language) {
    spd_set_language(connection.spd, language.c_str());
    connection.language = language;
  }
  const int rate = DaemonRate(ratePercent);
  if (rate != connection.rate) {
    spd_set_voice_rate(connection.spd, rate);
    connection.rate = rate;
  }
  spd_say(connection.spd, SPD_TEXT, text.c_str());
}

void SpeechOutput::Cancel() {
  if (connection_) spd_cancel(connection_->spd);
}

#else

struct SpeechOutput::Connection {};

bool SpeechOutput::Open(std::string* problem) {
  if (problem) *problem = "this build has no speech output (libspeechd was not found)";
  return false;
}

void SpeechOutput::Speak(const std::string&, const std::string&, int) {}

void SpeechOutput::Cancel() {}

#endif

SpeechOutput::SpeechOutput() = default;
SpeechOutput::~SpeechOutput() = default;

bool SpeechOutput::Available() const {
  return connection_ != nullptr;
}

}  // namespace engine
