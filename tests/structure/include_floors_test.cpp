// Includes run down the floors: a folder may use its own floor and the ones below, never one
// above. This reads every quoted include of the program's folders, so a new folder has to be
// given its floor here before it builds a passing test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace glacium {
namespace {

namespace fs = std::filesystem;

// The floors, highest first. This table is the one list of them.
const std::vector<std::vector<std::string>> FLOORS = {
    {"app"},
    {"scenes"},
    {"menus", "shop", "quiz", "duckdrop", "devtools", "instruments", "creatures"},
    {"play"},
    {"presentation", "input", "tutorial"},
    {"simulation", "behaviours", "locale"},
    {"progress", "records"},
    {"engine"},
};

// The model of the ice must run without windows, sound or pictures.
const std::string SIMULATION = "simulation";
const std::string SIMULATION_MAY_USE = "engine/core/";

// Height of a folder, larger is higher; none for a folder that is on no floor.
std::optional<int> FloorOf(const std::string& folder) {
  for (std::size_t i = 0; i < FLOORS.size(); ++i) {
    const auto& floor = FLOORS[i];
    if (std::find(floor.begin(), floor.end(), folder) != floor.end()) {
      return static_cast<int>(FLOORS.size() - i);
    }
  }
  return std::nullopt;
}

struct Include {
  std::string file;  // relative to the source folder
  int line;
  std::string path;  // as written between the quotes
};

std::vector<Include> IncludesOf(const fs::path& root, const fs::path& file) {
  static const std::regex QUOTED(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch match;
    if (std::regex_search(text, match, QUOTED)) {
      found.push_back({fs::relative(file, root).generic_string(), line, match[1].str()});
    }
  }
  return found;
}

std::string TopFolder(const std::string& path) {
  return path.substr(0, path.find('/'));
}

// Why the include breaks the floors, or empty when it keeps them.
std::string Fault(const Include& include) {
  const std::string from = TopFolder(include.file);
  const std::string to = TopFolder(include.path);
  if (include.path.find('/') == std::string::npos) {
    return "names no folder; write it from the source root";
  }
  const auto to_floor = FloorOf(to);
  if (!to_floor) return "'" + to + "' is on no floor";
  if (*to_floor > *FloorOf(from)) return "runs up from '" + from + "' to '" + to + "'";
  if (from == SIMULATION && to != SIMULATION && include.path.rfind(SIMULATION_MAY_USE, 0) != 0) {
    return "simulation uses only " + SIMULATION_MAY_USE;
  }
  return {};
}

TEST(IncludeFloors, EveryIncludeRunsDownTheFloors) {
  const fs::path root = GLACIUM_SOURCE_DIR;
  int files = 0;
  std::vector<std::string> faults;
  for (const auto& floor : FLOORS) {
    for (const auto& folder : floor) {
      if (!fs::is_directory(root / folder)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        ++files;
        for (const auto& include : IncludesOf(root, entry.path())) {
          const std::string fault = Fault(include);
          if (!fault.empty()) {
            faults.push_back(include.file + ":" + std::to_string(include.line) + ": \"" +
                             include.path + "\" " + fault);
          }
        }
      }
    }
  }
  EXPECT_GT(files, 0) << "no sources found below " << root;
  std::string report;
  for (const auto& fault : faults) report += fault + "\n";
  EXPECT_TRUE(faults.empty()) << report;
}

TEST(IncludeFloors, JudgesEachKindOfInclude) {
  struct Case {
    Include include;
    bool keeps;
  };
  const std::vector<Case> cases = {
      {{"play/a.cpp", 1, "play/b.h"}, true},           // own folder
      {{"menus/a.cpp", 1, "shop/b.h"}, true},          // same floor
      {{"scenes/a.cpp", 1, "engine/core/b.h"}, true},  // far down
      {{"play/a.cpp", 1, "creatures/b.h"}, false},     // one up
      {{"engine/core/a.cpp", 1, "app/b.h"}, false},    // top from the bottom
      {{"locale/a.cpp", 1, "play/b.h"}, false},        // up two
      {{"locale/a.cpp", 1, "progress/b.h"}, true},     // settings sit below every game folder
      {{"progress/a.cpp", 1, "locale/b.h"}, false},
      {{"play/a.cpp", 1, "nowhere/b.h"}, false},           // a folder on no floor
      {{"play/a.cpp", 1, "b.h"}, false},                   // no folder named
      {{"simulation/a.cpp", 1, "engine/core/b.h"}, true},  // the model's one way down
      {{"simulation/a.cpp", 1, "simulation/b.h"}, true},
      {{"simulation/a.cpp", 1, "engine/render/b.h"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fault(c.include).empty(), c.keeps) << c.include.file << " -> " << c.include.path;
  }
}

}  // namespace
}  // namespace glacium
