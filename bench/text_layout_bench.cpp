// Laying out a word too long for its box: the time must grow in proportion to the word's length
// (a language text or a content field may hold one word of thousands of letters).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/text_layout.h"

namespace {

void BM_LongWord(benchmark::State& state) {
  const std::string word(std::size_t(state.range(0)), 'm');
  for (auto _ : state) {
    engine::TextLayout layout = engine::TextLayout::Fit(word, false, 30, 18, 600.0f, 400.0f);
    benchmark::DoNotOptimize(layout.lines.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongWord)
    ->RangeMultiplier(2)
    ->Range(512, 16384)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
