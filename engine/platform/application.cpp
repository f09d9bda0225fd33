/*
 * Keeps process-wide settings in one shared struct behind plain getters and setters, and opens web
 * links. The setters only store their value, and `Quit` merely raises a flag for others to poll.
 * `OpenURL` vets the link first, then either logs it in headless mode or hands it to SDL.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace engine {

namespace {
struct ApplicationState {
  bool quitRequested = false;
  int targetFrameRate = -1;
  bool headless = false;
  bool playing = true;
  bool showingSplashScreen = false;
  bool reduceMotion = false;
  bool highContrast = false;
};

// Built on first use, so calls from other files' static initialisers work too; no lock guards the
// fields.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

// The refusal is logged, so a link with a newline must not be able to forge a log line.
std::string Printable(const std::string& url) {
  std::string printable;
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    // A newline becomes `\x0a`; bytes from 0x80 up pass unchanged, which keeps UTF-8 text intact.
    printable += byte < 0x20 || byte == 0x7f ? fmt::format("\\x{0:02x}", byte) : std::string(1, c);
  }
  return printable;
}

// Empty when the link may be opened, else why not.
std::string Refusal(const std::string& url) {
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return "it contains a space or a control character";
  }
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithIgnoringCase(url, scheme)) {
      return url.size() > scheme.size() ? "" : "it names no site";
    }
  }
  return "only http:// and https:// links are opened";
}
}  // namespace

bool Application::OpenURL(const std::string& url) {
  std::string refusal = Refusal(url);
  if (!refusal.empty()) {
    Log::Error("Open URL: refused \"{0}\": {1}", Printable(url), refusal);
    return false;
  }
  // Comes after the refusal check, so headless runs reject the same links and the raw `url` logged
  // here holds no control characters.
  if (State().headless) {
    Log::Info("Open URL: {0}", url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("Open URL: cannot open {0}: {1}", url, SDL_GetError());
    return false;
  }
  return true;
}

void Application::Quit() {
  // Nothing here lowers the flag again.
  State().quitRequested = true;
}

bool Application::quitRequested() {
  return State().quitRequested;
}

int Application::targetFrameRate() {
  return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}

bool Application::isHeadless() {
  return State().headless;
}

void Application::SetHeadless(bool headless) {
  State().headless = headless;
}

bool Application::isPlaying() {
  return State().playing;
}

void Application::SetPlaying(bool playing) {
  State().playing = playing;
}

bool Application::isShowingSplashScreen() {
  return State().showingSplashScreen;
}

void Application::SetShowingSplashScreen(bool showing) {
  State().showingSplashScreen = showing;
}

bool Application::reduceMotion() {
  return State().reduceMotion;
}

void Application::SetReduceMotion(bool reduce) {
  State().reduceMotion = reduce;
}

bool Application::highContrast() {
  return State().highContrast;
}

void Application::SetHighContrast(bool high) {
  State().highContrast = high;
}

}  // namespace engine
