#include <benchmark/benchmark.h>

#include <memory>

#include "state/encodings.hpp"
#include "state/game_tables.hpp"
#include "rules/hotel_stay.hpp"
#include "town/shop/shop_buy.hpp"

// The shop's fast-forward over every page of a full stock (all 10,000 items
// listed): pages 1 to 715 passed as a fast-forward passes them, by their scan
// alone, one page starting at the item of the last one's row 15.
static void BM_ShopFastForwardAllPages(benchmark::State& state) {
  auto tables = std::make_unique<kal::GameTables>();
  for (int e = 0; e < kal::stock::digit_elements; ++e) tables->item_stock_digits[e] = -30000;
  int pages = 0;
  for (auto _ : state) {
    pages = 1;
    for (kal::PageScan scan = kal::scan_page(*tables, 1); scan.next_row == 16; ++pages)
      scan = kal::scan_page(*tables, scan.row_15_item);
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_ShopFastForwardAllPages)->Unit(benchmark::kMicrosecond);

// The longest hotel stay: 299,999,999 weeks in the large room.
static void BM_HotelLongestStay(benchmark::State& state) {
  for (auto _ : state) {
    const kal::HotelStay s = kal::hotel_stay(2, 1, 300000000, 3000000000000);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_HotelLongestStay)->Unit(benchmark::kNanosecond);
