#pragma once
// The save of the encounter's end-to-end case
// (tests/e2e/encounter_negotiate): ALICE (fighter) and BORIS (priest),
// both good and of level 1, in the party in town, CAIN in town; message_wait
// 0, so the announcement and the messages of the fight go on without a key.
// kalderon-fixtures writes them (tests/fixtures).
#include <string>

#include "../town/town_case_saves.hpp"

namespace kal::testing {

inline const char* const encounter_case_folders[] = {"encounter_negotiate"};

inline GameTables encounter_case_state() {
  GameTables t = town_roster_state({{"ALICE", 0, 1, 1}, {"BORIS", 1, 1, 1}, {"CAIN", 2, 2, 1}});
  t.party_table[pt::party_size] = 2;
  t.party_table[pt::party_members(1)] = 1;
  t.party_table[pt::party_members(2)] = 2;
  t.game_state[gs::message_wait] = 0;
  t.character_wide(1, wide::char_level) = 1;
  return t;
}

}  // namespace kal::testing
