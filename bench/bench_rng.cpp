#include <benchmark/benchmark.h>

#include "state/rng.hpp"

// A million draws of the game's generator.
static void BM_MillionDraws(benchmark::State& state) {
  kal::Rng rng;
  for (auto _ : state) {
    float sum = 0;
    for (int i = 0; i < 1'000'000; ++i) sum += rng.rnd();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_MillionDraws)->Unit(benchmark::kMillisecond);
