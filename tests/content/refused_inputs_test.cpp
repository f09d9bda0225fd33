// Every input under tests/data/refused/<kind>/ (crashes and hangs found by fuzzing, and the
// faults they stand for) is loaded by the loader of its kind, which must refuse it with one line
// naming the file (for a folder of files that disagree, a file inside it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "locale/locale.h"
#include "play/level_file.h"
#include "quiz/questions_file.h"
#include "scenes/duck_drop_layout_file.h"
#include "scenes/level_set_check.h"
#include "scenes/menu_content.h"
#include "scenes/scene_content.h"
#include "scenes/test_scene_layout_file.h"
#include "shop/shop_file.h"
#include "simulation/snapshot_file.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

// Gives the raw bytes, with no newline translation, so the settings test can compare two files
// exactly. A path that cannot be opened gives an empty string rather than an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A copy of `input` as `relative` inside a fresh folder, for loaders that read fixed names.
fs::path CopyInto(const fs::path& input, const std::string& relative) {
  // One folder per test: ctest runs the tests of this file side by side.
  fs::path folder = fs::path(::testing::TempDir()) /
                    (std::string("refused_input-") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // The settings test calls this once for each input under the same test name, so the folder still
  // holds the last input's files. They must go first: copy_file fails when its target exists, and
  // a leftover would be read as part of the next input.
  fs::remove_all(folder);
  fs::create_directories((folder / relative).parent_path());
  fs::copy_file(input, folder / relative);
  return folder;
}

/// The refusal of one input of a kind; empty when the loader accepted it.
using Loader = std::function<std::string(const fs::path& input)>;

// Keyed by the folder name under refused/, so a new folder of inputs needs an entry here before
// the tests can load it. The table is built on the first call and shared by reference, which keeps
// iterators from separate calls comparable.
const std::map<std::string, Loader>& Loaders() {
  static const std::map<std::string, Loader> loaders = {
      {"level", [](const fs::path& in) { return LevelFile::Read(in.string()).error; }},
      {"snapshot", [](const fs::path& in) { return SnapshotFile::Read(in.string()).error; }},
      {"shop", [](const fs::path& in) { return ShopFile::Read(in.string()).error; }},
      {"layout", [](const fs::path& in) { return TestSceneLayoutFile::Read(in.string()).error; }},
      {"questions",
       [](const fs::path& in) {
         // Two checks in a row: a file that reads without error can still have slips in its
         // answers. The first slip is returned ahead of the read error, and the result is empty
         // only when both checks find nothing.
         QuestionsFile::Result read = QuestionsFile::Read(in.string());
         std::vector<std::string> slips = QuestionsFile::AnswerSlips(in.string(), read.questions);
         return slips.empty() ? read.error : slips.front();
       }},
      {"duckdrop", [](const fs::path& in) { return DuckDropLayoutFile::Read(in.string()).error; }},
      {"animator",
       [](const fs::path& in) {
         // Parse works on text, not on a path, so the path goes in as the name for its messages.
         // The controller it returns is dropped; only the error text counts here.
         std::string error;
         engine::AnimatorController::Parse(ReadText(in), in.string(), &error);
         return error;
       }},
      {"language",
       [](const fs::path& in) {
         // The path is put in front here so that the line names its file. An empty problem stays
         // empty, since a bare prefix would make an accepted file look refused.
         std::string problem = Locale::FileProblem(in);
         return problem.empty() ? problem : in.string() + ": " + problem;
       }},
      // Each input is a small content folder whose files disagree; one line for its one fault.
      {"levels",
       [](const fs::path& in) {
         // The content root is shared by the whole process, so it is saved here and put back
         // below. Otherwise a root left by the check would carry over to the inputs that follow.
         std::string root = SceneContent::root();
         std::string lines;
         // Two problems "a" and "b" come back as "a\nb", which the caller's newline check fails.
         // An input folder therefore has to produce a single line.
         for (const std::string& line : LevelSetCheck::Problems(in.string()))
           lines += (lines.empty() ? "" : "\n") + line;
         SceneContent::SetRoot(root);
         return lines;
       }},
      {"map",
       [](const fs::path& in) {
         std::string root = SceneContent::root();
         // ReadMap takes no path and reads below the content root, so the input is copied to
         // map.json in a fresh folder and the root is pointed there for this one call.
         SceneContent::SetRoot(CopyInto(in, "map.json").string());
         std::string error;
         MenuContent::ReadMap(&error);
         SceneContent::SetRoot(root);
         return error;
       }},
  };
  return loaders;
}

TEST(RefusedInputs, EveryContentInputIsRefusedWithOneLineNamingTheFile) {
  fs::path data = fs::path(GLACIUM_TEST_DATA) / "refused";
  int inputs = 0;
  for (const auto& kind : fs::directory_iterator(data)) {
    std::string name = kind.path().filename().string();
    if (name == "settings") continue;  // its own test below: a settings file is set aside
    // An unknown kind ends the test at the assertion below, because going on would dereference the
    // end iterator.
    auto loader = Loaders().find(name);
    ASSERT_NE(loader, Loaders().end()) << "no loader for the inputs of " << kind.path();
    for (const auto& input : fs::directory_iterator(kind.path())) {
      SCOPED_TRACE(input.path().string());
      std::string error = loader->second(input.path());
      EXPECT_FALSE(error.empty());
      // The map and the language files are read under fixed names from a copy.
      std::string file = name == "map"      ? "map.json"
                         : name == "locale" ? "xx.json"
                                            : input.path().filename().string();
      // For a levels input this is the name of the folder, which the path of a file inside it also
      // contains.
      EXPECT_NE(error.find(file), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;
      ++inputs;
    }
  }
  // Keeps the test from passing when the folders exist but hold no inputs.
  EXPECT_GT(inputs, 0);
}

// Being refused is not enough for these inputs: the line must also blame the right field for the
// right reason, so an unrelated earlier error does not count as success.
TEST(RefusedInputs, BoundsAndFileNamesAreRefusedAtTheFieldThatBreaksThem) {
  const struct {
    const char* input;  // under tests/data/refused/
    const char* field;
    const char* problem;
  } cases[] = {
      {"duckdrop/path-point-far-away.json", "$.path[1][1]", "above the maximum 10000"},
      {"duckdrop/goal-far-below.json", "$.goals[1].y", "below the minimum -10000"},
      {"duckdrop/too-many-ducks.json", "$.director.maxDuckCount", "above the maximum 100"},
      {"duckdrop/too-many-ponds.json", "$.ponds", "33 entries; at most 32"},
      {"duckdrop/path-of-too-many-points.json", "$.path", "257 points; at most 256"},
      {"duckdrop/picture-too-large.json", "$.scenery[0].size", "at most 4096"},
      {"duckdrop/pixels-per-unit-too-high.json", "$.scenery[1].pixelsPerUnit",
       "above the maximum 200"},
      {"duckdrop/art-out-of-the-assets.json", "$.scenery[0].art", "leads out of the folder"},
      {"level/snapshot-absolute.json", "$.snapshot", "\"/dev/zero\" is an absolute path"},
      {"level/snapshot-out-of-the-content.json", "$.snapshot", "leads out of the folder"},
      {"level/image-out-of-the-assets.json", "$.image", "leads out of the folder"},
      {"shop/sound-absolute.json", "$.positiveSound", "is an absolute path"},
      {"shop/art-out-of-the-assets.json", "$.penguinShop[1].art", "leads out of the folder"},
      {"layout/art-absolute.json", "$.sky.art", "is an absolute path"},
      {"animator/frame-absolute.json", "$", "\"frames\": \"/etc/passwd\" is an absolute path"},
      {"language/format-width.json", "$.result.best", "\"{0:>100000000}\" is not a placeholder"},
      {"language/lone-brace.json", "$.result.best", "\"{\" is not a placeholder"},
      {"language/text-too-long.json", "$.menu.play", "2001 bytes long; at most 2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const fs::path input = fs::path(GLACIUM_TEST_DATA) / "refused" / c.input;
    // The folder picks the loader: duckdrop/goal-far-below.json gives "duckdrop". A kind missing
    // from the table makes at() throw.
    const std::string kind = input.parent_path().filename().string();
    const std::string error = Loaders().at(kind)(input);
    // The colons on both sides make the whole field path match: "$.path" is not satisfied by an
    // error at "$.path[1][1]", nor the lone "$" by any longer path.
    EXPECT_NE(error.find(std::string(": ") + c.field + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  }
}

TEST(RefusedInputs, EverySettingsInputIsSetAsideAndTheGameStartsAfresh) {
  std::vector<std::string> errors;
  // The listener holds a reference to the local vector, so it has to be removed at the end of the
  // test, before the vector goes away.
  engine::Log::SetListener([&errors](engine::Log::Level level, const std::string& line) {
    if (level == engine::Log::Level::ERROR) errors.push_back(line);
  });
  for (const auto& input :
       fs::directory_iterator(fs::path(GLACIUM_TEST_DATA) / "refused" / "settings")) {
    SCOPED_TRACE(input.path().string());
    // Starts the count anew, so the single error expected below belongs to this input alone.
    errors.clear();
    // The store works on a copy, since it moves the refused file aside and later saves a new one;
    // the test data stays as it was.
    fs::path folder = CopyInto(input.path(), "settings.json");
    engine::SettingsStore store(folder / "settings.json");
    EXPECT_FALSE(store.HasKey("Stars"));
    EXPECT_FALSE(store.HasKey("Points"));
    EXPECT_EQ(errors.size(), 1u);
    // The refused content must survive byte for byte under the new name.
    EXPECT_EQ(ReadText(folder / "settings.json.corrupt"), ReadText(input.path()));
    // After a refusal the store must still take new values and write them out.
    store.SetInt("Stars", 1);
    EXPECT_TRUE(store.Save());
  }
  engine::Log::SetListener({});
}

}  // namespace
}  // namespace glacium
