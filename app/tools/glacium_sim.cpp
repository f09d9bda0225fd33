// glacium-sim: runs the ice-sheet model of one level without a window and prints the sheet as
// JSON lines, for tuning content and for tests.
//
//   glacium-sim --level FILE [--steps N] [--every K] [--set FIELD=VALUE ...]
//               [--set-at STEP:FIELD=VALUE ...] [--capture FILE] [--csv FILE]

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "instruments/series_csv.h"
#include "instruments/sheet_sampler.h"
#include "play/level_file.h"
#include "play/level_start.h"
#include "simulation/glacium_system.h"
#include "simulation/ice_velocity.h"
#include "simulation/snapshot_file.h"

namespace glacium {
namespace {

// Covers bad options, levels and `--set` values, and also an output file that cannot be written.
constexpr int kExitBadInput = 2;
// The model ran, but into numbers that are no result.
constexpr int kExitNonFinite = 1;
// 62 seconds of fixed steps of 0.02 s: one level.
constexpr int kLevelSteps = 3100;
// Seconds of play per fixed step, the time column of the CSV.
constexpr float kStepSeconds = 0.02f;

using Member = std::variant<float GlaciumSystem::*, int GlaciumSystem::*, bool GlaciumSystem::*>;

// Ties a name used on the command line to a data member of the driver. The type held by `member`
// decides how the value's text is read.
struct Field {
  const char* name;
  Member member;
  /// Values at or below this are rejected: the velocity fit divides by them.
  bool positive = false;
};

// The fields `--set` can reach; any other name is refused. Names are compared exactly, including
// case.
const Field kFields[] = {
    {"currentInputVolumeRate", &GlaciumSystem::currentInputVolumeRate},
    {"iceRheology", &GlaciumSystem::iceRheology, true},
    {"bedRheology", &GlaciumSystem::bedRheology, true},
    {"wallRheology", &GlaciumSystem::wallRheology, true},
    {"currentMeltRate", &GlaciumSystem::currentMeltRate},
    {"currentSurfaceMeltRate", &GlaciumSystem::currentSurfaceMeltRate},
    {"domainLength", &GlaciumSystem::domainLength},
    {"calveFrequency", &GlaciumSystem::calveFrequency, true},
    {"runSimulation", &GlaciumSystem::runSimulation},
    {"enableInputVolume", &GlaciumSystem::enableInputVolume},
    {"enableMeltRate", &GlaciumSystem::enableMeltRate},
    {"enableSurfaceMeltRate", &GlaciumSystem::enableSurfaceMeltRate},
    {"minInputVolumeRate", &GlaciumSystem::minInputVolumeRate},
    {"maxInputVolumeRate", &GlaciumSystem::maxInputVolumeRate},
    {"minMeltRate", &GlaciumSystem::minMeltRate},
    {"maxMeltRate", &GlaciumSystem::maxMeltRate},
    {"minSurfaceMeltRate", &GlaciumSystem::minSurfaceMeltRate},
    {"maxSurfaceMeltRate", &GlaciumSystem::maxSurfaceMeltRate},
    {"greenlandMode", &GlaciumSystem::greenlandMode},
    {"debugSimSpeedMod", &GlaciumSystem::debugSimSpeedMod},
    {"debugIslandMeltMod", &GlaciumSystem::debugIslandMeltMod},
    {"debugSlidingVelocity", &GlaciumSystem::debugSlidingVelocity},
    {"debugVelocityAtGroundingLine", &GlaciumSystem::debugVelocityAtGroundingLine},
    {"blockCount", &GlaciumSystem::blockCount},
};

// Succeeds only when the number takes up the whole text: as an int, "1.5" stops at the point and
// fails, and empty text fails too. `out` may already be written when trailing characters cause the
// failure, so callers parse into a local first.
template <typename T>
bool ParseWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

/// Applies one FIELD=VALUE; returns the problem, empty on success.
std::string ApplySet(const std::string& assignment, GlaciumSystem& system) {
  // Splits at the first "=", so any later one belongs to the value and makes it fail to parse.
  std::size_t eq = assignment.find('=');
  if (eq == std::string::npos) return "expected FIELD=VALUE";
  std::string name = assignment.substr(0, eq);
  std::string text = assignment.substr(eq + 1);
  for (const Field& field : kFields) {
    if (name != field.name) continue;
    if (auto* f = std::get_if<float GlaciumSystem::*>(&field.member)) {
      float value = 0.0f;
      // `from_chars` accepts "inf" and "nan" as floats, so parsing alone does not keep them out.
      if (!ParseWhole(text, value) || !std::isfinite(value)) return "expected a finite number";
      if (field.positive && value <= 0.0f) return "must be greater than 0";
      system.*(*f) = value;
    } else if (auto* i = std::get_if<int GlaciumSystem::*>(&field.member)) {
      int value = 0;
      if (!ParseWhole(text, value)) return "expected an integer";
      if (field.positive && value < 1) return "must be at least 1";
      system.*(*i) = value;
    } else {
      // Only these two lowercase words count; "1" or "True" is refused.
      if (text != "true" && text != "false") return "expected true or false";
      system.*std::get<bool GlaciumSystem::*>(field.member) = text == "true";
    }
    return {};
  }
  return "no public numeric or boolean field of the driver has this name";
}

/// The path of the first number in `value` that is not finite, or nullopt.
std::optional<std::string> FirstNonFinite(const Json& value, const std::string& path) {
  // Walks the tree depth first and builds the path on the way down, so a bad second block is
  // reported under "$.blocks[1]". Integers are passed over, being finite by nature.
  if (value.is_number_float() && !std::isfinite(value.get<float>())) return path;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it)
      if (auto found = FirstNonFinite(it.value(), path + "." + it.key())) return found;
  }
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      if (auto found = FirstNonFinite(value[i], path + "[" + std::to_string(i) + "]")) return found;
  }
  return std::nullopt;
}

/// Prints one line of the sheet; false, with the reason on stderr and nothing printed, when the
/// model has left finite numbers: such a row is no result.
bool PrintSheet(int step, const GlaciumSystem& system) {
  Json blocks = Json::array();
  for (const IceBlock& block : system.iceBlocks) blocks.push_back(SnapshotFile::BlockToJson(block));
  // The grounding line is asked of `IceVelocity` as a whole, not of the `system` passed in.
  Json line{{"step", step},
            {"groundingLineX", IceVelocity::GroundingLineX()},
            {"blocks", std::move(blocks)}};
  // Has to come before the dump: the JSON library writes a number that is not finite as null,
  // which would hide the failure in the output.
  if (std::optional<std::string> at = FirstNonFinite(line, "$")) {
    std::fprintf(
        stderr,
        "glacium-sim: step %d: %s is not a finite number; the values of the level and of --set are "
        "beyond what the model can run\n",
        step, at->c_str());
    return false;
  }
  std::printf("%s\n", line.dump().c_str());
  return true;
}

/// A change of a field after a given step, as a player moves a slider during a level.
struct TimedSet {
  int step = 0;
  std::string assignment;
};

/// Reads STEP:FIELD=VALUE; returns the problem, empty on success. The assignment itself is
/// checked by the caller, against the same rules as `--set`.
std::string ParseTimedSet(const std::string& text, TimedSet& out) {
  std::size_t colon = text.find(':');
  if (colon == std::string::npos) return "expected STEP:FIELD=VALUE";
  if (!ParseWhole(text.substr(0, colon), out.step) || out.step < 0)
    return "expected a step count of 0 or more before ':'";
  out.assignment = text.substr(colon + 1);
  return {};
}

// Prints the message and returns the status, so that a caller can report and leave in one
// statement.
int BadInput(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return kExitBadInput;
}

int Run(int argc, char** argv) {
  CLI::App app{"Runs the ice-sheet model of a level and prints the sheet as JSON lines."};
  std::string levelPath;
  int steps = kLevelSteps;
  int every = 0;
  std::vector<std::string> sets;
  std::vector<std::string> timedSets;
  std::string capture;
  std::string csv;
  app.add_option("--level", levelPath, "Level file")->required();
  app.add_option("--steps", steps, "Fixed steps of 0.02 s to run")->check(CLI::NonNegativeNumber);
  app.add_option("--every", every, "Print every K steps (and step 0)")->check(CLI::PositiveNumber);
  app.add_option("--set", sets, "FIELD=VALUE for a public field of the driver");
  app.add_option("--set-at", timedSets, "STEP:FIELD=VALUE, set after that many steps");
  app.add_option("--capture", capture, "Write a snapshot file of the final sheet");
  app.add_option("--csv", csv, "Write the classroom series of every step as CSV");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return BadInput(std::string("glacium-sim: ") + e.what());
  }

  LevelFile::Result loaded = LevelFile::Read(levelPath);
  if (!loaded.level) return BadInput(loaded.error);

  engine::Engine engine;
  engine::GameObject* object = engine.activeScene().CreateGameObject("GlaciumSystem");
  GlaciumSystem& system = *object->AddComponent<GlaciumSystem>();
  LevelStart::StartGlaciumSystem(*loaded.level, system);
  engine.RunFixedSteps(0);  // the first start, which loads the snapshot
  for (const std::string& assignment : sets) {
    std::string problem = ApplySet(assignment, system);
    if (!problem.empty()) return BadInput("--set " + assignment + ": " + problem);
  }
  std::vector<TimedSet> timed;
  for (const std::string& text : timedSets) {
    TimedSet entry;
    std::string problem = ParseTimedSet(text, entry);
    if (problem.empty()) {
      // Checked on a scratch driver, so a bad value is refused before the run starts.
      GlaciumSystem scratch;
      problem = ApplySet(entry.assignment, scratch);
    }
    if (!problem.empty()) return BadInput("--set-at " + text + ": " + problem);
    timed.push_back(entry);
  }
  auto applyTimed = [&](int step) {
    for (const TimedSet& entry : timed)
      if (entry.step == step) ApplySet(entry.assignment, system);
  };

  SheetSampler sampler(system);
  std::string table = SeriesCsv::Header();
  auto addRow = [&](int step) {
    if (!csv.empty())
      table += SeriesCsv::Row(sampler.Take(system, float(step) * kStepSeconds), loaded.level->id);
  };
  applyTimed(0);
  addRow(0);
  if (every > 0 && !PrintSheet(0, system)) return kExitNonFinite;
  for (int step = 1; step <= steps; ++step) {
    engine.RunFixedSteps(1);
    applyTimed(step);
    addRow(step);
    bool print = (every > 0 && step % every == 0) || step == steps;
    if (print && !PrintSheet(step, system)) return kExitNonFinite;
  }
  if (steps == 0 && every == 0 && !PrintSheet(0, system)) return kExitNonFinite;
  if (!capture.empty()) {
    std::string problem = SnapshotFile::Write(capture, system.CreateSnapshot());
    if (!problem.empty()) return BadInput(problem);
  }
  if (!csv.empty()) {
    std::string problem = SeriesCsv::WriteAtomically(csv, table);
    if (!problem.empty()) return BadInput(problem);
  }
  return 0;
}

}  // namespace
}  // namespace glacium

int main(int argc, char** argv) {
  return glacium::Run(argc, argv);
}
