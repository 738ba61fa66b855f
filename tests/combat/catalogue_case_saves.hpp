#pragma once
// The saves of the monster catalogue's end-to-end cases
// (tests/e2e/catalogue_*): the encounter cases' party (ALICE and
// BORIS in town, message_wait 0) with chosen kill flags, deepest floor,
// deepest-part digit and labyrinth number; catalogue_after_fight is the
// chest cases' party (combat_case_saves.hpp) with the deepest-part digit set,
// whose won fight marks the catalogue.
// kalderon-fixtures writes them (tests/fixtures).
#include <string>
#include <vector>

#include "combat_case_saves.hpp"
#include "encounter_case_saves.hpp"
#include "state/encodings.hpp"

namespace kal::testing {

struct CatalogueCase {
  const char* folder;
  std::vector<int> defeated;  // monster numbers; {-1}: all 30,000
  float deepest_floor;
  float exploration_digits;
  float labyrinth_number;
  GameTables (*base)() = encounter_case_state;
};

inline std::vector<int> first_monsters(int count) {
  std::vector<int> n;
  for (int i = 0; i < count; ++i) n.push_back(i);
  return n;
}

inline std::vector<CatalogueCase> catalogue_cases() {
  return {
      {"catalogue_empty", {}, 1, 0, 0},
      {"catalogue_forty", first_monsters(40), 1, 0, 0},
      {"catalogue_forty_one", first_monsters(41), 1, 0, 0},
      {"catalogue_thousand_ten", first_monsters(1010), 1, 0, 0},
      {"catalogue_all", {-1}, 1, 0, 0},
      {"catalogue_return", first_monsters(80), 97, 0, 0},
      {"catalogue_level_zero", {0, 48}, 9, 0, 0},
      {"catalogue_level_six", {0, 48, 29999}, 1, 1, 16},
      {"catalogue_bad_picture", {0, 50}, 1, 0, 0},
      {"catalogue_after_fight", {}, 1, 1, 0, chest_case_state},
  };
}

inline GameTables catalogue_case_state(const CatalogueCase& c) {
  GameTables t = c.base();
  for (const int n : c.defeated) {
    if (n >= 0) {
      mark_monster_defeated(t, n);
      continue;
    }
    for (int i = 0; i < kill::flag_elements; ++i) t.monster_kill_flags[i] = 32767;
  }
  t.party_table[pt::deepest_floor] = c.deepest_floor;
  t.global_record(gr::exploration_digits) = c.exploration_digits;
  t.global_record(gr::labyrinth_number) = c.labyrinth_number;
  return t;
}

}  // namespace kal::testing
