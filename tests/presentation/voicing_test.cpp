/*
 * Checks how the stored switches decide which spoken parts are let through: first as a plain
 * function of a switches value, then with text sent to a real speech daemon, and last with no
 * daemon to reach. One table of settings serves the first two checks, so the decision and what is
 * heard are held to the same answers. The fixture opens a settings store before each test and
 * collects the log's errors, which lets a test count how often a failure is reported.
 */
#include "presentation/voicing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "locale/locale.h"
#include "progress/prefs_manager.h"
#include "tests/engine/speech_daemon.h"
#include "tests/own_temp_path.h"

namespace glacium {
namespace {

using engine::testing_support::ScopedEnvironment;
using engine::testing_support::SpeechDaemon;
using Part = Voicing::Part;

// PrefsManager and the log are reached through static calls, so whatever SetUp installs in them
// outlasts the fixture object unless TearDown takes it out.
class VoicingTest : public testing::Test {
 protected:
  void SetUp() override {
    PrefsManager::Open(prefs_);
    // The listener captures this fixture by pointer and keeps errors only, so other log levels do
    // not disturb the counts.
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      if (level == engine::Log::Level::ERROR) errors_.push_back(line);
    });
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    // An empty listener replaces the one pointing at this fixture before the fixture is destroyed;
    // a later log line would otherwise write to a dead errors_.
    engine::Log::SetListener({});
    engine::Log::SetQuiet(false);
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the teardown.
    std::filesystem::remove(prefs_, ignored);
  }
  static void Store(const Voicing::Switches& switches) {
    PrefsManager::SetVoicing(switches.on);
    PrefsManager::SetVoicingDetails(switches.details);
    PrefsManager::SetVoicingChanges(switches.changes);
    PrefsManager::SetVoicingHints(switches.hints);
  }

  std::filesystem::path prefs_ = testing_support::OwnTempPath("voicing-prefs.json");
  std::vector<std::string> errors_;
};

// Which parts each setting of the switches lets through: details, changes, hints.
struct Routing {
  Voicing::Switches switches;
  bool details;
  bool changes;
  bool hints;
};
// A row starts with the main switch, then details, changes and hints. {true, false, true, true}
// lets changes and hints through but not details. The first row shows the main switch silencing
// parts that are on, the last that the main switch alone speaks nothing.
const Routing ROUTINGS[] = {
    {{false, true, true, true}, false, false, false},
    {{true, true, true, true}, true, true, true},
    {{true, false, true, true}, false, true, true},
    {{true, true, false, true}, true, false, true},
    {{true, true, true, false}, true, true, false},
    {{true, false, false, false}, false, false, false},
};

TEST_F(VoicingTest, OutOfTheBoxVoicingIsOffWithEveryPartOnAndTheUsualRate) {
  const Voicing::Switches stored = Voicing::Stored();
  EXPECT_FALSE(stored.on);
  EXPECT_TRUE(stored.details && stored.changes && stored.hints);
  EXPECT_EQ(PrefsManager::VoicingRate(), 100);
}

TEST_F(VoicingTest, EachPartIsSpokenOnlyUnderItsOwnSwitchAndTheMainOne) {
  for (const Routing& routing : ROUTINGS) {
    const Voicing::Switches& s = routing.switches;
    SCOPED_TRACE(testing::Message() << "on " << s.on << " details " << s.details << " changes "
                                    << s.changes << " hints " << s.hints);
    EXPECT_EQ(Voicing::Speaks(s, Part::DETAILS), routing.details);
    EXPECT_EQ(Voicing::Speaks(s, Part::CHANGES), routing.changes);
    EXPECT_EQ(Voicing::Speaks(s, Part::HINTS), routing.hints);
  }
}

TEST_F(VoicingTest, ARealDaemonHearsThePartsTheStoredSwitchesLetThroughAtTheStoredRate) {
  SpeechDaemon daemon(testing_support::OwnTempPath("voicing-daemon"));
  if (!daemon.Started()) GTEST_SKIP() << "speech-dispatcher is not installed or did not start";
  // The address is in the environment before the Voicing is made, and it stays declared for as
  // long as the Voicing lives.
  ScopedEnvironment address("SPEECHD_ADDRESS", daemon.Address());
  Voicing voicing;
  PrefsManager::SetVoicingRate(150);
  int round = 0;
  for (const Routing& routing : ROUTINGS) {
    Store(routing.switches);
    // The round number makes each text unique, so a match in what was heard belongs to one row of
    // the table.
    const std::string n = std::to_string(++round);
    EXPECT_EQ(voicing.Say(Part::DETAILS, "details " + n + ".", false), routing.details);
    EXPECT_EQ(voicing.Say(Part::CHANGES, "changes " + n + ".", false), routing.changes);
    EXPECT_EQ(voicing.Say(Part::HINTS, "hints " + n + ".", false), routing.hints);
  }
  // A last text said after the rest, so that once it is heard every earlier one has been too.
  Store({true, true, true, true});
  // The last row left details off, so without the switches stored just above, this text would be
  // refused.
  ASSERT_TRUE(voicing.Say(Part::DETAILS, "the end.", false));
  const std::string heard = daemon.HeardOnceSaid("the end.");
  // Counting starts again at the same place, so the row that sent "details 3." is the one checked
  // for it.
  round = 0;
  for (const Routing& routing : ROUTINGS) {
    const std::string n = std::to_string(++round);
    SCOPED_TRACE("round " + n);
    EXPECT_EQ(heard.find("details " + n + ".") != std::string::npos, routing.details) << heard;
    EXPECT_EQ(heard.find("changes " + n + ".") != std::string::npos, routing.changes) << heard;
    EXPECT_EQ(heard.find("hints " + n + ".") != std::string::npos, routing.hints) << heard;
  }
  // The newest text waiting is the one the module speaks next, so the last one reaches it.
  const std::string written = daemon.LinesOnceWritten("the end.");
  // The 150 is the rate stored before the first text was said.
  EXPECT_NE(written.find("en|150|the end."), std::string::npos) << written;
  EXPECT_FALSE(voicing.TakeUnavailableNotice());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(VoicingTest, WithoutADaemonItSaysOnceThatVoicingIsNotAvailableAndGoesOnSilent) {
  // Nothing listens at this socket path, so a try to connect has to fail.
  ScopedEnvironment address(
      "SPEECHD_ADDRESS",
      "unix_socket:" + testing_support::OwnTempPath("voicing-no-daemon.sock").string());
  Store({true, true, true, true});
  Voicing voicing;
  // Nothing is tried while voicing is off.
  PrefsManager::SetVoicing(false);
  // Both this and the next check tell a refusal by the switch from a failed connection: the
  // refusal leaves no notice waiting.
  EXPECT_FALSE(voicing.Say(Part::DETAILS, "Not yet.", false));
  EXPECT_FALSE(voicing.TakeUnavailableNotice());
  PrefsManager::SetVoicing(true);
  // The first call passes false as its last argument and the other two pass true; all three fail
  // alike.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(voicing.Say(Part::CHANGES, "Anyone there?", i > 0));
  EXPECT_EQ(voicing.TakeUnavailableNotice(), Locale::Text("voicing.unavailable"));
  // Taking the notice uses it up, and the failed hint below does not bring it back.
  EXPECT_FALSE(voicing.TakeUnavailableNotice());
  EXPECT_FALSE(voicing.Say(Part::HINTS, "Still silent.", false));
  EXPECT_FALSE(voicing.TakeUnavailableNotice());
  // Four failed calls with voicing on leave one line in the log.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("VOICING: not available"), std::string::npos) << errors_[0];
}

}  // namespace
}  // namespace glacium
