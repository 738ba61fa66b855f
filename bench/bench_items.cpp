#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "rules/item_names.hpp"
#include "rules/item_properties.hpp"
#include "state/game_tables.hpp"
#include "state/item_words.hpp"

// ICAL and INAME for every item code 1..20000 (identified and unidentified),
// as a shop list or the character sheet calls them, one code after another.
static void BM_ItemPropertiesAndNamesAllCodes(benchmark::State& state) {
  auto tables = std::make_unique<kal::GameTables>();
  kal::fill_item_words(*tables);
  for (int n = 1; n <= 60; ++n) tables->spell_names[n] = "SPELL" + std::to_string(n);
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (int code = 1; code <= 20000; ++code) {
      tables->game_state[kal::gs::item_code] = static_cast<float>(code);
      kal::ICAL(*tables);
      kal::INAME(*tables);
      bytes += tables->item_name_out().size();
    }
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(tables->item_props[0]);
  }
  state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_ItemPropertiesAndNamesAllCodes)->Unit(benchmark::kMicrosecond);

// ICAL alone over the same codes.
static void BM_ItemPropertiesAllCodes(benchmark::State& state) {
  auto tables = std::make_unique<kal::GameTables>();
  for (auto _ : state) {
    for (int code = 1; code <= 20000; ++code) {
      tables->game_state[kal::gs::item_code] = static_cast<float>(code);
      kal::ICAL(*tables);
      benchmark::DoNotOptimize(tables->item_props[0]);
    }
  }
  state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_ItemPropertiesAllCodes)->Unit(benchmark::kMicrosecond);
