#include <benchmark/benchmark.h>

#include <memory>

#include "rules/monster_records.hpp"
#include "state/game_tables.hpp"
#include "state/monster_words.hpp"
#include "state/rng.hpp"

// generate_monster_record with its names for every monster number 0..29999,
// each from the generator's start state, as kalderon-inspect monsters lists them.
static void BM_MonsterRecordsAllNumbers(benchmark::State& state) {
  auto tables = std::make_unique<kal::GameTables>();
  kal::fill_monster_words(*tables);
  tables->global_record(kal::gr::labyrinth_number) = 1;
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (int n = 0; n < 30000; ++n) {
      kal::Rng rng;
      kal::generate_monster_record(*tables, rng, n % 4, n);
      bytes += tables->enemy_group_names(n % 4, 0).size();
    }
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(tables->enemy_group_record(0, 0));
  }
  state.SetItemsProcessed(state.iterations() * 30000);
}
BENCHMARK(BM_MonsterRecordsAllNumbers)->Unit(benchmark::kMillisecond);
