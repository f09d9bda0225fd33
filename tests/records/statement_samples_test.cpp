// The statements a lesson writes, one of each kind, as the recorder leaves them in the results
// folder. The validator test (validate_statements.mjs) runs this with GLACIUM_STATEMENT_SAMPLES
// naming a file, and checks every line with the record store's own validator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/records/records_fixture.h"

namespace glacium {
namespace {

using StatementSamples = RecordsTest;

TEST_F(StatementSamples, OneOfEachKindReachesTheFolder) {
  ASSERT_TRUE(ResultsRecorder::Start(ClassFolder(), "5b", "Søren \"Ice\" <O'Neil>"));
  Statement::LevelPlay play = Play(3);
  play.goalMet = true;
  ResultsRecorder::LevelPlayed(play);
  play.goalMet = false;
  play.stars = 0;
  play.points = 0;
  play.seconds = 0.0;
  play.language = "da";
  ResultsRecorder::LevelPlayed(play);
  play = Play(13, 3);
  play.isQuiz = true;
  play.seconds = 95.25;
  ResultsRecorder::LevelPlayed(play);
  ResultsRecorder::QuizAnswered(
      {13, 12, "Where does a shelf melt most?", "Underneath", true, 3, "en"});
  ResultsRecorder::QuizAnswered({13, 14, "Was ist eine Aufsetzlinie?", "", false, 1, "de"});
  const std::vector<nlohmann::json> written = Statements(ClassFolder());
  ASSERT_EQ(written.size(), 5u);
  if (const char* samples = std::getenv("GLACIUM_STATEMENT_SAMPLES")) {
    std::ofstream out(samples);
    for (const nlohmann::json& statement : written) out << statement.dump() << "\n";
    ASSERT_TRUE(out.good()) << samples;
  }
}

}  // namespace
}  // namespace glacium
