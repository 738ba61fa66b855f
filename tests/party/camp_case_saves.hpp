#pragma once
// The saves of the camp's end-to-end cases (tests/e2e/camp_*), all
// with messages that do not wait:
//   camp_first_step  ALMA, BORIS and CAROL (the character menu's roster, all
//                    three well) in town;
//   camp_party_of_one  CAROL alone in town;
//   camp_save_quit   the three left in the labyrinth on floor 3 at (4,5)
//                    facing north, their roster entries holding that cell;
//   camp_search      ALMA, BORIS, CAROL, DORA and EMIL in town; left on
//                    floor 1: FAY at (0,0) facing south (dead), GIL at (0,0)
//                    facing north, HUGO at (0,1), and IVY on floor 2 at (0,0);
// and the save of the crash kills' change of floor group
// (tests/crash/group_change): ALMA, BORIS and CAROL left on the stairs down
// of floor 10 at (12,10) facing north.
//
// kalderon-fixtures writes them (tests/fixtures).
#include <string>
#include <utility>
#include <vector>

#include "party_case_saves.hpp"

namespace kal::testing {

inline GameTables camp_party_state(const std::vector<int>& party) {
  GameTables t = character_menu_state(party);
  t.field(1, fld::status_code) = 1;
  t.game_state[gs::message_wait] = 0;
  return t;
}

// ALMA, BORIS and CAROL left together on `floor` at `at`, their roster
// entries holding that cell.
inline GameTables three_left_at(float floor, const Position& at) {
  GameTables t = camp_party_state({0, 1, 2});
  const float cell = pack_position(at);
  t.party_table[pt::current_floor] = floor;
  t.party_table[pt::party_position] = cell;
  t.party_table[pt::previous_floor] = floor;
  t.party_table[pt::previous_position] = cell;
  t.party_table[pt::deepest_floor] = floor;
  for (int s : {0, 1, 2}) {
    t.field(s, fld::character_left_floor) = floor;
    t.field(s, fld::character_left_position) = cell;
  }
  return t;
}

inline GameTables camp_save_quit_state() { return three_left_at(3, {0, 4, 5}); }

inline GameTables group_change_state() { return three_left_at(10, {0, 12, 10}); }

inline GameTables camp_search_state() {
  GameTables t = town_roster_state({{"ALMA", 7, 1, 1},
                                    {"BORIS", 2, 2, 1},
                                    {"CAROL", 1, 1, 1},
                                    {"DORA", 3, 1, 1},
                                    {"EMIL", 4, 2, 1},
                                    {"FAY", 5, 1, 20000},
                                    {"GIL", 0, 3, 1},
                                    {"HUGO", 6, 2, 1},
                                    {"IVY", 0, 1, 1}});
  t.party_table[pt::party_size] = 5;
  for (int p = 1; p <= 5; ++p) t.party_table[pt::party_members(p)] = static_cast<float>(p);
  const auto left = [&](int s, float floor, const Position& at) {
    t.field(s, fld::character_left_floor) = floor;
    t.field(s, fld::character_left_position) = pack_position(at);
  };
  left(5, 1, {2, 0, 0});
  left(6, 1, {0, 0, 0});
  left(7, 1, {0, 0, 1});
  left(8, 2, {0, 0, 0});
  t.party_table[pt::deepest_floor] = 2;
  t.game_state[gs::message_wait] = 0;
  return t;
}

inline std::vector<std::pair<const char*, GameTables>> camp_case_saves() {
  return {{"camp_first_step", camp_party_state({0, 1, 2})},
          {"camp_party_of_one", camp_party_state({2})},
          {"camp_save_quit", camp_save_quit_state()},
          {"camp_search", camp_search_state()}};
}

}  // namespace kal::testing
