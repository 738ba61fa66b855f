#pragma once
// The save files of the town's end-to-end cases (tests/e2e/town_*):
// the starting save with a roster in town and no party.
// kalderon-fixtures writes them (tests/fixtures).
#include <string>
#include <vector>

#include "files/save_prepare.hpp"
#include "files/save_starting_state.hpp"
#include "files/save_writer.hpp"
#include "state/encodings.hpp"

namespace kal::testing {

struct RosterEntry {
  std::string name;
  int class_number, alignment;
  float status;
};

// The starting state with these characters in slots 0, 1, ...
inline GameTables town_roster_state(const std::vector<RosterEntry>& roster) {
  GameTables t = save::starting_game_state();
  for (std::size_t i = 0; i < roster.size(); ++i) {
    const int s = static_cast<int>(i);
    const RosterEntry& w = roster[i];
    t.character_names[s] = w.name;
    t.field(s, fld::status_code) = w.status;
    t.field(s, fld::character_identity_code) = identity_code({w.class_number, w.alignment, 0});
    for (int k = 0; k < attribute_count; ++k) t.field(s, fld::attribute(k)) = static_cast<float>(10 + k);
    t.character_wide(s, wide::char_level) = 1 + s;
    t.character_wide(s, wide::char_hp) = 10 + s;
    t.character_wide(s, wide::char_max_hp) = 10 + s;
  }
  return t;
}

inline std::string save_bytes_of(GameTables t) {
  constexpr float key = 4321;
  save::prepare_tables_for_save(t, 0);
  return save::save_file_bytes(save::make_save_image(t, key).lines);
}

struct TownCaseSave {
  const char* folder;  // under tests/e2e
  std::vector<RosterEntry> roster;
};

// town_pub_party: ALICE good, BORIS neutral, CAIN evil, DORA good, EDGAR evil
// but poisoned (the town counts him, the pub does not list him).
// town_pub_twenty: twenty neutral characters, C01 .. C20.
// town_pub_poisoned: three characters, all poisoned (status 1001).
inline std::vector<TownCaseSave> town_case_saves() {
  std::vector<RosterEntry> twenty;
  for (int s = 0; s < roster_slots; ++s)
    twenty.push_back({std::string("C") + (s < 9 ? "0" : "") + std::to_string(s + 1), s % 8, 2, 1});
  return {
      {"town_pub_party",
       {{"ALICE", 0, 1, 1}, {"BORIS", 1, 2, 1}, {"CAIN", 2, 3, 1}, {"DORA", 3, 1, 1}, {"EDGAR", 4, 3, 1001}}},
      {"town_pub_twenty", twenty},
      {"town_pub_poisoned", {{"PIA", 0, 1, 1001}, {"QUIN", 1, 2, 1001}, {"RUTH", 2, 3, 1001}}},
  };
}

}  // namespace kal::testing
