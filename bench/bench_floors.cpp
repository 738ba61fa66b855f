// Floor generation: all 30,000 floors of a labyrinth (the goal is under
// 0.5 s on one core), and single floors from the three depths that run
// different amounts of the feature placement.
#include <benchmark/benchmark.h>

#include <memory>

#include "floor/floor_generate.hpp"
#include "state/fixed_random_table.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace {

std::unique_ptr<kal::GameTables> labyrinth_tables(int labyrinth) {
  auto tables = std::make_unique<kal::GameTables>();
  tables->global_record(kal::gr::labyrinth_number) = static_cast<float>(labyrinth);
  kal::Rng rng;
  kal::build_fixed_random_table(*tables, rng);
  return tables;
}

void BM_AllFloorsOfLabyrinth(benchmark::State& state) {
  const auto tables = labyrinth_tables(static_cast<int>(state.range(0)));
  kal::Floor floor;
  for (auto _ : state) {
    for (int f = 1; f <= kal::deepest_floor_number; ++f) {
      kal::generate_floor(tables->fixed_random_table, f, floor);
      benchmark::DoNotOptimize(floor);
    }
  }
  state.SetItemsProcessed(state.iterations() * kal::deepest_floor_number);
}
BENCHMARK(BM_AllFloorsOfLabyrinth)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_OneFloor(benchmark::State& state) {
  const auto tables = labyrinth_tables(0);
  const int f = static_cast<int>(state.range(0));
  kal::Floor floor;
  for (auto _ : state) {
    kal::generate_floor(tables->fixed_random_table, f, floor);
    benchmark::DoNotOptimize(floor);
  }
}
BENCHMARK(BM_OneFloor)->Arg(1)->Arg(1500)->Arg(15000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
