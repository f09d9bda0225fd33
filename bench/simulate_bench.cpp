// Cost of one model step per block on large sheets, and of a whole level of model time.
//
//   ./build/release/bench/simulate_bench
//
// `ns_per_block_step` is the figure to watch: it should stay flat from 1 000 to 100 000 blocks.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "play/level_file.h"
#include "play/level_start.h"
#include "simulation/glacium_system.h"

namespace glacium {
namespace {

constexpr float kBlockWidth = 0.5f;
constexpr int kStepsPerLevel = 3100;  // 62 s of fixed steps of 0.02 s
// Steps between refills of the sheet, so the block count stays near its nominal size.
constexpr int kStepsPerRefill = 64;

Level LoadLevel(const char* file) {
  LevelFile::Result read =
      LevelFile::Read(std::string(GLACIUM_SOURCE_DIR) + "/content/levels/" + file);
  if (!read.level) {
    std::fprintf(stderr, "%s\n", read.error.c_str());
    std::abort();
  }
  return *read.level;
}

/// A sheet shaped like a settled one: a grounded stretch from the divide thinning into a long
/// floating shelf, on the level's bed, `count` blocks long.
std::vector<IceBlock> SettledSheet(const GlaciumSystem& system, int count) {
  std::vector<IceBlock> sheet(count);
  HeightLookup bedrock(system.bedrockCurve);
  for (int i = 0; i < count; ++i) {
    float west = kBlockWidth * float(i);
    float thickness = 3.0f - 1.5f * float(i) / float(count);
    sheet[i].Init(west + kBlockWidth * 0.5f, west, west + kBlockWidth, thickness, 1.0f, 1.0f,
                  bedrock, i % 3 == 0);
  }
  return sheet;
}

void Simulate(benchmark::State& state, const char* levelFile) {
  const int count = int(state.range(0));
  GlaciumSystem system;
  LevelStart::StartGlaciumSystem(LoadLevel(levelFile), system);
  system.Start();
  system.domainLength = kBlockWidth * float(count);
  const std::vector<IceBlock> settled = SettledSheet(system, count);
  system.iceBlocks.reserve(settled.size() + kStepsPerRefill);
  const float dt = 0.02f * system.debugSimSpeedMod;
  double blockSteps = 0.0;
  int step = 0;
  long allocationsBefore = bench::allocations.load();
  for (auto _ : state) {
    if (step++ % kStepsPerRefill == 0) {
      state.PauseTiming();
      system.iceBlocks.assign(settled.begin(), settled.end());  // keeps the capacity
      system.blockDestroyQueue.clear();
      state.ResumeTiming();
    }
    blockSteps += double(system.iceBlocks.size());
    system.Simulate(dt);
    benchmark::DoNotOptimize(system.iceBlocks.data());
  }
  state.counters["allocations_per_step"] =
      double(bench::allocations.load() - allocationsBefore) / double(state.iterations());
  state.counters["blocks"] = double(count);
  state.counters["ns_per_block_step"] =
      benchmark::Counter(blockSteps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SimulateStandard(benchmark::State& state) {
  Simulate(state, "1-first-shelf.json");
}
void BM_SimulateGreenland(benchmark::State& state) {
  Simulate(state, "7-fjord-islands.json");
}
BENCHMARK(BM_SimulateStandard)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_SimulateGreenland)->Arg(1000)->Arg(10000)->Arg(100000);

/// 62 seconds of fixed steps as the game runs them, from the level's start.
void WholeLevel(benchmark::State& state, const char* levelFile) {
  const Level level = LoadLevel(levelFile);
  std::size_t blocks = 0;
  for (auto _ : state) {
    GlaciumSystem system;
    LevelStart::StartGlaciumSystem(level, system);
    system.Start();
    for (int i = 0; i < kStepsPerLevel; ++i) system.FixedUpdate();
    blocks = system.iceBlocks.size();
    benchmark::DoNotOptimize(system.iceBlocks.data());
  }
  state.counters["final_blocks"] = double(blocks);
}

void BM_LevelFromEmptyStandard(benchmark::State& state) {
  WholeLevel(state, "1-first-shelf.json");
}
void BM_LevelFromEmptyGreenland(benchmark::State& state) {
  WholeLevel(state, "7-fjord-islands.json");
}
void BM_LevelFromSnapshot(benchmark::State& state) {
  WholeLevel(state, "2-warming-waters.json");
}
BENCHMARK(BM_LevelFromEmptyStandard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFromEmptyGreenland)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFromSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glacium
