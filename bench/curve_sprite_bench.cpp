// Drawing the bedrock of a level start: the 800 x 360 profile of a 40-unit curve at scale 20.
#include <benchmark/benchmark.h>

#include "engine/core/curve.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "presentation/curve_to_sprite.h"

namespace {

void BM_GenerateTexture800x360(benchmark::State& state) {
  engine::Scene scene("bench");
  auto* drawer = scene.CreateGameObject("bedrock")->AddComponent<glacium::CurveToSprite>();
  engine::Curve bedrock({{0.0f, -10.0f, 0.0f, 0.5f},
                         {12.0f, -4.0f, 0.2f, -0.3f},
                         {25.0f, -8.0f, 0.0f, 0.4f},
                         {40.0f, 2.2f, 0.6f, 0.0f}});
  for (auto _ : state) benchmark::DoNotOptimize(drawer->GenerateTexture(&bedrock, 20, -15));
}
BENCHMARK(BM_GenerateTexture800x360)->Unit(benchmark::kMillisecond);

}  // namespace
