#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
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
#include <string_view>
#include <thread>
#include <vector>

#include "tests/engine/child_process.h"
#include "tests/scoped_environment.h"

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
        // At level 5 the daemon logs each text as it queues it.
        << "LogLevel 5\n"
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
    pid_ = SpawnGroup({"speech-dispatcher", "-s", "-C", (folder_ / "conf").string(), "-c",
                       "unix_socket", "-S", Socket().string(), "-P", (folder_ / "pid").string(),
                       "-L", (folder_ / "log").string(), "-t", "0"});
    for (int i = 0; i < 100 && pid_ > 0 && !std::filesystem::exists(Socket()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~SpeechDaemon() {
    if (pid_ > 0) Stop();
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

  /// Every text the daemon was given so far, in order, joined with single spaces: read from
  /// its log, where each is written as it is queued, so a text cut short or dropped by the
  /// module (which is no real voice) still counts as said.
  std::string Heard() const {
    static constexpr std::string_view QUEUED = "Queueing message |";
    std::ifstream in(folder_ / "log" / "speech-dispatcher.log");
    std::string heard;
    for (std::string line; std::getline(in, line);) {
      const std::size_t at = line.find(QUEUED);
      const std::size_t end = line.rfind("| with priority");
      if (at == std::string::npos || end == std::string::npos || end < at + QUEUED.size()) continue;
      heard +=
          (heard.empty() ? "" : " ") + line.substr(at + QUEUED.size(), end - at - QUEUED.size());
    }
    return heard;
  }
  /// Waits up to a few seconds for `words` to be heard; what was heard by then.
  std::string HeardOnceSaid(const std::string& words) const {
    return Await([this] { return Heard(); }, words);
  }
  /// Waits up to a few seconds for the module to write `words`; its lines by then.
  std::string LinesOnceWritten(const std::string& words) const {
    return Await([this] { return Lines(); }, words);
  }
  /// The lines the module wrote, `LANGUAGE|RATE|TEXT`, a text split at its sentences.
  std::string Lines() const {
    std::ifstream in(Spoken());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

 private:
  /// Starts the daemon as the leader of a process group of its own, so that it and the output
  /// modules it starts can be stopped together; -1 when it cannot be started.
  static pid_t SpawnGroup(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ) != 0) pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  /// Asks the daemon's group to end, and ends it when the daemon has not gone within a few
  /// seconds (it can wait for ever on a module that is still writing).
  void Stop() {
    kill(-pid_, SIGTERM);
    for (int i = 0; i < 60; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        kill(-pid_, SIGKILL);  // a module left behind
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  template <typename Read>
  static std::string Await(Read read, const std::string& words) {
    for (int i = 0; i < 100 && read().find(words) == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return read();
  }

  std::filesystem::path folder_;
  pid_t pid_ = -1;
};

}  // namespace engine::testing_support
