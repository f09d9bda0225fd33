// The game run as a player runs it, voicing on: a real speech daemon of the test's own hears
// the focused widgets as Tab moves the ring and the summary key's summary; without a daemon the
// game says so once and plays to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/child_process.h"
#include "tests/engine/speech_daemon.h"
#include "tests/own_temp_path.h"

namespace {

using engine::testing_support::ScopedEnvironment;
using engine::testing_support::SpeechDaemon;
using glacium::testing_support::OwnTempPath;

class VoicingCommand : public testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(prefs_) << R"({"version":1,"int":{"Voicing":1},"float":{}})";
    // The tip's go-on arrow has the focus at the start; two Tabs move the ring on from it.
    std::ofstream(script_) << "2 key-down Tab\n2.05 key-up Tab\n3 key-down Tab\n3.05 key-up Tab\n"
                              "4 key-down V\n4.05 key-up V\n";
  }
  void TearDown() override {
    std::error_code ignored;
    for (const auto& file : {prefs_, script_, log_}) std::filesystem::remove(file, ignored);
  }
  engine::testing_support::CommandOutput Play(const std::string& language) {
    return engine::testing_support::RunCommand(
        std::string(GLACIUM_BINARY) + " --headless --level 1 --seconds 6 --size 640x360 --lang " +
        language + " --prefs " + prefs_.string() + " --script " + script_.string() + " --log " +
        log_.string() + " 2>&1");
  }
  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  std::filesystem::path prefs_ = OwnTempPath("voicing-command-prefs.json");
  std::filesystem::path script_ = OwnTempPath("voicing-command.script");
  std::filesystem::path log_ = OwnTempPath("voicing-command.log");
};

TEST_F(VoicingCommand, ARealDaemonHearsTheFocusedWidgetsAndTheSummaryInTheRunsLanguage) {
  struct Case {
    const char* language;
    const char* focused;  // the name and help of a widget the ring passes
    const char* summary;  // a sentence of the summary
  };
  for (const Case& c :
       {Case{"en", "Skip tips. Hides the tips so you can play straight away.",
             "The ice sheet reaches the sea"},
        Case{"de", "Tipps überspringen. Blendet die Tipps aus, damit du gleich losspielen kannst.",
             "Der Eisschild reicht bis ans Meer"}}) {
    SCOPED_TRACE(c.language);
    SpeechDaemon daemon(OwnTempPath(std::string("voicing-command-daemon-") + c.language));
    if (!daemon.Started()) GTEST_SKIP() << "speech-dispatcher is not installed or did not start";
    ScopedEnvironment address("SPEECHD_ADDRESS", daemon.Address());
    auto run = Play(c.language);
    ASSERT_EQ(run.status, 0) << run.text;
    const std::string heard = daemon.HeardOnceSaid(c.focused);
    EXPECT_NE(heard.find(c.focused), std::string::npos) << heard;
    EXPECT_NE(heard.find(c.summary), std::string::npos) << heard;
    std::istringstream lines(daemon.Lines());
    for (std::string line; std::getline(lines, line);)
      EXPECT_TRUE(line.starts_with(std::string(c.language) + "|100|")) << line;
    EXPECT_EQ(Log().find("VOICING"), std::string::npos) << Log();
  }
}

TEST_F(VoicingCommand, WithoutADaemonTheGameSaysOnceThatVoicingIsNotAvailableAndPlaysOn) {
  ScopedEnvironment address("SPEECHD_ADDRESS",
                            "unix_socket:" + OwnTempPath("voicing-command-none.sock").string());
  auto run = Play("en");
  ASSERT_EQ(run.status, 0) << run.text;
  EXPECT_NE(run.text.find("\"gameState\":\"INGAME\""), std::string::npos) << run.text;
  const std::string log = Log();
  const std::size_t first = log.find("VOICING: not available");
  EXPECT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("VOICING", first + 1), std::string::npos) << "said more than once: " << log;
}

}  // namespace
