#pragma once
// The saves of the labyrinth's and the settings' end-to-end cases
// (tests/e2e/labyrinth_*, map_view, settings_*) and of the window soak:
// kalderon-fixtures writes them (tests/fixtures).
#include "../town/town_case_saves.hpp"
#include "state/encodings.hpp"

namespace kal::testing {

// ALICE (fighter) and BORIS (priest) in the party, CAIN in town.
inline GameTables labyrinth_case_state() {
  GameTables t = town_roster_state({{"ALICE", 0, 1, 1}, {"BORIS", 1, 2, 1}, {"CAIN", 2, 2, 1}});
  t.party_table[pt::party_size] = 2;
  t.party_table[pt::party_members(1)] = 1;
  t.party_table[pt::party_members(2)] = 2;
  return t;
}

// The walk's party fights every fight on its way: ALICE and BORIS are of
// level 30 with 300 HP.
inline GameTables labyrinth_walk_state() {
  GameTables t = labyrinth_case_state();
  for (int s = 0; s < 2; ++s) {
    t.character_wide(s, wide::char_level) = 30;
    t.character_wide(s, wide::char_hp) = 300;
    t.character_wide(s, wide::char_max_hp) = 300;
  }
  return t;
}

// The map case: 9 charges of the MEMORY spell and floor 150 reached, so
// that the map offers its detail view.
inline GameTables map_view_case_state() {
  GameTables t = labyrinth_case_state();
  t.game_state[gs::memory_charges] = 9;
  t.party_table[pt::deepest_floor] = 150;
  return t;
}

// The window soak's save (the soak/ fixtures): the walk's pair in
// town without a party (each loop assembles it at the pub), the first forty
// monsters in the catalogue (a full first page of entries), and messages that
// go on without a pause.
inline GameTables soak_state() {
  GameTables t = labyrinth_walk_state();
  const GameTables start = save::starting_game_state();
  for (const int cell : {pt::party_size, pt::party_members(1), pt::party_members(2)})
    t.party_table[cell] = start.party_table[cell];
  for (int n = 0; n < 40; ++n) mark_monster_defeated(t, n);
  t.game_state[gs::message_wait] = 0;
  return t;
}

}  // namespace kal::testing
