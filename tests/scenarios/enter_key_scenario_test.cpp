// Enter alone, from the first frame of a screen, in headless runs of the game driven by scripts:
// what the run summary says it did.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct EnterCase {
  // Becomes both the test's name suffix and part of its folder name, so it must be unique among
  // the cases and hold only letters and digits.
  const char* name;
  const char* start;   // the screen's command-line option
  const char* script;  // key events; time in seconds
  const char* scene;   // where the run ended
  const char* gameState;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's raw bytes.
void PrintTo(const EnterCase& run, std::ostream* out) {
  *out << run.name;
}

// EscapePausesWithoutEnter is the control for ThePauseMenuResumes: Escape alone ends in PAUSED, so
// the INGAME after Escape and Return comes from Return. Events must come before 2.0, when the test
// body appends the quit.
const EnterCase CASES[] = {
    {"MainMenuPlays", "--scene MainMenu", "0.5 key-down Return\n0.6 key-up Return\n", "Map",
     "MENU"},
    {"MapChoosesThenStartsTheFirstLevel", "--scene Map",
     "0.5 key-down Return\n0.6 key-up Return\n1.0 key-down Return\n1.1 key-up Return\n",
     "TestScene", "INGAME"},
    {"ALevelIsNotPaused", "--level 4", "0.5 key-down Return\n0.6 key-up Return\n", "TestScene",
     "INGAME"},
    {"ThePauseMenuResumes", "--level 4",
     "0.5 key-down Escape\n0.6 key-up Escape\n1.0 key-down Return\n1.1 key-up Return\n",
     "TestScene", "INGAME"},
    {"EscapePausesWithoutEnter", "--level 4", "0.5 key-down Escape\n0.6 key-up Escape\n",
     "TestScene", "PAUSED"},
    {"TheShopGoesBack", "--scene PenguinShop", "0.5 key-down Return\n0.6 key-up Return\n", "Map",
     "MENU"},
};

class EnterKeyScenario : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterKeyScenario, EnterDoesTheScreensDefault) {
  const EnterCase& run = GetParam();
  std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) /
      (std::string("enter-") + run.name + "-" + std::to_string(getpid()));
  // Settings left by an earlier run with the same process id would change where the game starts.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::path script = folder / "keys.script";
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // game opens it. The latest key event is at 1.1, which leaves 0.9 seconds for a scene change
  // before the quit.
  std::ofstream(script) << run.script << "2.0 quit\n";
  std::string command = std::string(GLACIUM_BINARY) + " --headless --size 320x180 --seconds 5 " +
                        run.start + " --prefs " + (folder / "settings.json").string() +
                        " --script " + script.string() + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string line;
  // Only the first line is read; a failed popen leaves it empty.
  for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF && c != '\n';) line += char(c);
  // With exceptions off, empty or broken text gives a discarded value, which the is_object check
  // turns into a test failure showing the line.
  nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << line;
  EXPECT_EQ(summary["scene"], run.scene) << line;
  EXPECT_EQ(summary["gameState"], run.gameState) << line;
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Screens, EnterKeyScenario, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
