/*
 * Times CCHEC3 and CCHEC5 on one six-member party built once by full_party; each loop repeats the
 * call on the same tables, reading a field of the sixth member so the work is kept.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "rules/combat_values.hpp"
#include "rules/hp_upkeep.hpp"
#include "state/class_table.hpp"
#include "state/game_tables.hpp"

namespace {

// Six members, each with eight items, all equipped: every slot goes through ICAL.
std::unique_ptr<kal::GameTables> full_party() {
  auto t = std::make_unique<kal::GameTables>();
  kal::fill_class_table(*t);
  t->party_table[kal::pt::party_size] = 6;
  const float items[8] = {4, 11, 13, 14, 15, 16, 599, 259};  // weapon, armour, helmet, shield, gloves, shoes, rings
  for (int s = 0; s < 6; ++s) {
    t->party_table[kal::pt::party_members(s + 1)] = static_cast<float>(s + 1);
    t->character_fields(s, kal::fld::character_identity_code) = static_cast<float>(s);
    for (int n = 1; n <= 8; ++n) {
      // Codes are offset by 200 per member, so no two members carry the same item: the fourth
      // member (s = 3) holds weapon 604 and ring 859.
      t->character_fields(s, kal::fld::item_slot(n)) = items[n - 1] + 200.0f * s;
      // Slot n gets 1110 + n, so the flags run from 1111 for slot 1 to 1118 for slot 8.
      t->character_fields(s, kal::fld::item_flags(n)) = 1100.0f + 10.0f + static_cast<float>(n);
    }
  }
  return t;
}

}  // namespace

static void BM_CCHEC3_FullParty(benchmark::State& state) {
  auto t = full_party();
  for (auto _ : state) {
    kal::CCHEC3(*t);
    benchmark::DoNotOptimize(t->member_record(5, kal::mr::member_ac));
  }
}
BENCHMARK(BM_CCHEC3_FullParty);

static void BM_CCHEC5_FullParty(benchmark::State& state) {
  auto t = full_party();
  for (auto _ : state) {
    kal::CCHEC5(*t);
    benchmark::DoNotOptimize(t->member_record(5, kal::mr::hp_trend));
  }
}
BENCHMARK(BM_CCHEC5_FullParty);
