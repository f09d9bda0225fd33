#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/engine/child_process.h"

namespace engine::testing_support {

/// A speech-dispatcher of a test's own: its configuration, socket and logs in a temporary
/// folder, and as its only voice an output module that writes each text it is given to a file
/// as `LANGUAGE|RATE|TEXT` lines (RATE from 0 to 200, the client's -100..100 plus 100), so a
/// test reads back what was spoken. Stopped and removed
/// with the object. `Started()` is false when the daemon is not installed or did not come up.
class SpeechDaemon {
 public:
  explicit SpeechDaemon(const std::filesystem::path& folder) : folder_(folder) {
    if (!OnPath("speech-dispatcher")) return;
    std::filesystem::create_directories(folder_ / "conf" / "modules");
    std::filesystem::create_directories(folder_ / "log");
    std::ofstream(folder_ / "conf" / "speechd.conf")
        << "LogLevel 4\n"
        << "AddModule \"filewriter\" \"sd_generic\" \"filewriter.conf\"\n"
        << "DefaultModule filewriter\n"
        // No sound leaves the module, but the daemon still wants an audio output it can open.
        << "AudioOutputMethod \"libao\"\n";
    std::ofstream module(folder_ / "conf" / "modules" / "filewriter.conf");
    module << "GenericExecuteSynth \"printf '%s|%s|%s\\\\n' \\'$LANGUAGE\\' \\'$RATE\\' "
              "\\'$DATA\\' >> "
           << Spoken().string() << "\"\n"
           << "GenericCmdDependency \"printf\"\n"
           << "GenericRateAdd 100\nGenericRateMultiply 100\nGenericRateForceInteger 1\n";
    for (const char* code : {"en", "de", "fr", "es", "da"})
      module << "GenericLanguage \"" << code << "\" \"" << code << "\" \"utf-8\"\n"
             << "AddVoice \"" << code << "\" \"MALE1\" \"" << code << "\"\n";
    module.close();
    pid_ = Spawn({"speech-dispatcher", "-s", "-C", (folder_ / "conf").string(), "-c", "unix_socket",
                  "-S", Socket().string(), "-P", (folder_ / "pid").string(), "-L",
                  (folder_ / "log").string(), "-t", "0"});
    for (int i = 0; i < 100 && pid_ > 0 && !std::filesystem::exists(Socket()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~SpeechDaemon() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      Wait(pid_);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  SpeechDaemon(const SpeechDaemon&) = delete;
  SpeechDaemon& operator=(const SpeechDaemon&) = delete;

  bool Started() const { return pid_ > 0 && std::filesystem::exists(folder_ / "sock"); }
  /// The value of SPEECHD_ADDRESS that reaches this daemon.
  std::string Address() const { return "unix_socket:" + Socket().string(); }
  std::filesystem::path Socket() const { return folder_ / "sock"; }
  std::filesystem::path Spoken() const { return folder_ / "spoken.txt"; }

  /// What the module was given so far, its lines joined with single spaces (the module speaks
  /// a text sentence by sentence).
  std::string Heard() const {
    std::ifstream in(Spoken());
    std::string line;
    std::string heard;
    while (std::getline(in, line)) {
      std::size_t text = line.find('|', line.find('|') + 1);
      std::string words = text == std::string::npos ? line : line.substr(text + 1);
      words.erase(0, words.find_first_not_of(' '));
      heard += (heard.empty() ? "" : " ") + words;
    }
    return heard;
  }
  /// Waits up to a few seconds for `words` to be heard; what was heard by then.
  std::string HeardOnceSaid(const std::string& words) const {
    for (int i = 0; i < 100; ++i) {
      if (Heard().find(words) != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return Heard();
  }
  /// The lines of the file as written, `LANGUAGE|RATE|TEXT`.
  std::string Lines() const {
    std::ifstream in(Spoken());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
};

/// Sets an environment variable for a test and puts back what it was.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace engine::testing_support
