// The ice mesh rebuilt from a settled-looking sheet of 1 000, 10 000 and 100 000 blocks: grounded
// from the divide, floating beyond the grounding line, a berg every 40 floating blocks. Reports
// the time per block and the heap allocations per rebuild once the lists have grown to size.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "presentation/glacium_view.h"

namespace {

using glacium::IceBlock;

constexpr float GROUNDED_SHARE = 0.7f;  // of the sheet's length
constexpr int BERG_EVERY = 40;          // floating blocks

// The bed falls from 5 at the divide to -60 at the sheet's end.
engine::Curve Bedrock(float length) {
  return engine::Curve({{0.0f, 5.0f}, {length * GROUNDED_SHARE, -30.0f}, {length, -60.0f}});
}

std::vector<IceBlock> SettledSheet(int count, const engine::Curve& bed) {
  glacium::HeightLookup bedrock(bed);
  std::vector<IceBlock> sheet(count);
  const int groundingBlock = int(float(count) * GROUNDED_SHARE);
  for (int i = 0; i < count; ++i) {
    IceBlock& block = sheet[i];
    block.westWall = float(i);
    block.eastWall = float(i + 1);
    block.center = float(i) + 0.5f;
    block.grounded = i < groundingBlock;
    if (block.grounded) {
      // A dome thinning towards the grounding line.
      float s = float(i) / float(groundingBlock);
      block.thickness = 20.0f + 80.0f * std::sqrt(1.0f - s);
      block.elevation = bedrock(block.center) + block.thickness;
    } else {
      block.thickness = 15.0f;
      block.elevation = 1.5f;
      block.isBerg = (i - groundingBlock) % BERG_EVERY == BERG_EVERY - 1;
    }
  }
  return sheet;
}

void BM_IceMeshRebuild(benchmark::State& state) {
  const int count = int(state.range(0));
  engine::Engine engine;
  auto* camera =
      engine.activeScene().CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
  camera->SetPixelSize(1920, 1080);
  camera->SetOrthographicSize(60.0f);
  engine::GameObject* ice = engine.activeScene().CreateGameObject("Ice");
  auto* view = ice->AddComponent<glacium::GlaciumView>();
  view->meshFilter = ice->AddComponent<engine::MeshFilter>();
  engine.RunFrame(0.0);  // first start

  const engine::Curve bed = Bedrock(float(count));
  std::vector<IceBlock> sheet = SettledSheet(count, bed);
  // Two rebuilds: the view and the mesh take turns with two sets of lists, and both must grow.
  view->UpdateView(sheet, glacium::HeightLookup(bed));
  view->UpdateView(sheet, glacium::HeightLookup(bed));

  long long allocationsInLoop = 0;
  for (auto _ : state) {
    long long before = bench::allocations.load(std::memory_order_relaxed);
    view->UpdateView(sheet, glacium::HeightLookup(bed));
    allocationsInLoop += bench::allocations.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(view->mesh->vertices().data());
  }
  state.counters["per_block"] = benchmark::Counter(
      double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_rebuild"] = double(allocationsInLoop) / double(state.iterations());
}
BENCHMARK(BM_IceMeshRebuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
