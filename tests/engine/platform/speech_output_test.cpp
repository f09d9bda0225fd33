/*
 * Checks speech output in three steps: the conversion of a rate by itself, the behaviour with no
 * daemon to talk to, and whole utterances through a real daemon. The environment variable
 * SPEECHD_ADDRESS picks the daemon, so it is set before Open in both tests that connect.
 */
#include "engine/platform/speech_output.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/speech_daemon.h"
#include "tests/own_temp_path.h"

namespace engine {
namespace {

using testing_support::ScopedEnvironment;
using testing_support::SpeechDaemon;

TEST(SpeechOutput, RatesInPercentMapOntoTheDaemonsRangeAndAreHeldToTheirEnds) {
  struct Case {
    int percent;
    int daemon;
  };
  // Below 100 % one percent is two daemon steps, above it one: 75 gives -50 but 150 gives 50.
  for (const Case& c : {Case{50, -100}, Case{75, -50}, Case{100, 0}, Case{150, 50}, Case{200, 100},
                        Case{10, -100}, Case{900, 100}, Case{-5, -100}})
    EXPECT_EQ(SpeechOutput::DaemonRate(c.percent), c.daemon) << c.percent << " %";
}

TEST(SpeechOutput, WithoutADaemonItRefusesAtOnceAndStaysSilent) {
  ScopedEnvironment address(
      "SPEECHD_ADDRESS",
      "unix_socket:" + glacium::testing_support::OwnTempPath("no-daemon.sock").string());
  SpeechOutput speech;
  std::string problem;
  EXPECT_FALSE(speech.Open(&problem));
  EXPECT_FALSE(problem.empty());
  EXPECT_FALSE(speech.Available());
  // Nothing is expected of these calls but that they return without a connection.
  speech.Speak("Nobody hears this.", "en", 100);
  speech.Cancel();
}

#ifndef __EMSCRIPTEN__
TEST(SpeechOutput, ARealDaemonSpeaksEachTextInItsLanguageAtItsRate) {
  SpeechDaemon daemon(glacium::testing_support::OwnTempPath("speech-output-daemon"));
  if (!daemon.Started()) GTEST_SKIP() << "speech-dispatcher is not installed or did not start";
  ScopedEnvironment address("SPEECHD_ADDRESS", daemon.Address());
  SpeechOutput speech;
  std::string problem;
  ASSERT_TRUE(speech.Open(&problem)) << problem;
  // Each written before the next is sent: the module drops a text still waiting for it.
  struct Case {
    const char* text;
    const char* language;
    int percent;
    const char* written;
  };
  // The rate in a written line is the daemon's plus 100: 50 % is -100 to the daemon and is written
  // as 0.
  for (const Case& c : {Case{"Hello ice", "en", 100, "en|100|Hello ice"},
                        Case{"Das Eis schmilzt", "de", 200, "de|200|Das Eis schmilzt"},
                        Case{"Lentement", "fr", 50, "fr|0|Lentement"}}) {
    speech.Speak(c.text, c.language, c.percent);
    const std::string lines = daemon.LinesOnceWritten(c.text);
    EXPECT_NE(lines.find(c.written), std::string::npos) << lines;
  }
}
#endif

}  // namespace
}  // namespace engine
