#pragma once
// The save of the combat rounds' end-to-end cases (tests/e2e/combat_*):
// a party of four in town, message_wait 0 and monster pictures off.
//   ALICE  fighter of level 120 (strikes again after the countdown);
//   BORIS  priest of level 5: holy points 12 at level 1, knows the holy
//          spells 1, 2, 3 and 5; magic points 3 at level 1 and none left of
//          2 at level 2, knows the magic spells 31 and 35 (so he is asked
//          for the school, and his magic list shows its second entry red);
//   CAIN   mage of level 20: magic points at levels 1 and 6, knows the magic
//          spells 31, 32 and 50 (which costs a level);
//   DORA   thief of level 3 carrying the scrolls 18 and 38, identified.
// The typed-names variant (option_digits 1) is the same party.
// kalderon-fixtures writes them (tests/fixtures).
#include <string>
#include <vector>

#include "../town/town_case_saves.hpp"

namespace kal::testing {

struct CombatCaseSave {
  const char* folder;  // under tests/e2e
  float option_digits;
};

inline std::vector<CombatCaseSave> combat_case_saves() { return {{"combat_rounds", 0}, {"combat_typed", 1}}; }

inline GameTables combat_case_state(float option_digits) {
  GameTables t = town_roster_state({{"ALICE", 0, 1, 1}, {"BORIS", 1, 1, 1}, {"CAIN", 2, 1, 1}, {"DORA", 3, 1, 1}});
  t.party_table[pt::party_size] = 4;
  for (int p = 1; p <= 4; ++p) t.party_table[pt::party_members(p)] = static_cast<float>(p);
  t.game_state[gs::message_wait] = 0;
  t.game_state[gs::pictures_off] = 1;
  t.option_digits() = option_digits;
  const double levels[] = {120, 5, 20, 3};
  const double hp[] = {900, 60, 80, 40};
  for (int s = 0; s < 4; ++s) {
    t.character_wide(s, wide::char_level) = levels[s];
    t.character_wide(s, wide::char_hp) = hp[s];
    t.character_wide(s, wide::char_max_hp) = hp[s];
  }
  // BORIS: holy spells 1, 2, 3 and 5.
  t.field(1, fld::first_known_spells) = 10111;
  t.field(1, fld::spell_points(0, 1)) = 12;
  t.field(1, fld::max_spell_points(0, 1)) = 12;
  t.field(1, fld::first_known_spells + 6) = 10001;
  t.field(1, fld::spell_points(1, 1)) = 3;
  t.field(1, fld::max_spell_points(1, 1)) = 3;
  t.field(1, fld::max_spell_points(1, 2)) = 2;
  // CAIN: magic spells 31, 32 and 50.
  t.field(2, fld::first_known_spells + 6) = 11;
  t.field(2, fld::first_known_spells + 9) = 10000;
  t.field(2, fld::spell_points(1, 1)) = 5;
  t.field(2, fld::max_spell_points(1, 1)) = 5;
  t.field(2, fld::spell_points(1, 6)) = 1;
  t.field(2, fld::max_spell_points(1, 6)) = 1;
  // DORA: two scrolls.
  t.field(3, fld::item_slot(1)) = 18;
  t.field(3, fld::item_slot(2)) = 38;
  for (int n = 1; n <= 2; ++n) t.field(3, fld::item_flags(n)) += 100;
  return t;
}

// combat_magic: EVE, a class-7 character of level 10 with points in both
// schools (holy spell 1; the magic spells 31, 32, 35 and 37, her level-2
// points spent), and FRED, a mage of level 5 knowing 31 and 32; message_wait
// 0, pictures off.
inline GameTables magic_case_state() {
  GameTables t = town_roster_state({{"EVE", 7, 1, 1}, {"FRED", 2, 1, 1}});
  t.party_table[pt::party_size] = 2;
  for (int p = 1; p <= 2; ++p) t.party_table[pt::party_members(p)] = static_cast<float>(p);
  t.game_state[gs::message_wait] = 0;
  t.game_state[gs::pictures_off] = 1;
  const double levels[] = {10, 5};
  const double hp[] = {120, 40};
  for (int s = 0; s < 2; ++s) {
    t.character_wide(s, wide::char_level) = levels[s];
    t.character_wide(s, wide::char_hp) = hp[s];
    t.character_wide(s, wide::char_max_hp) = hp[s];
  }
  t.field(0, fld::first_known_spells) = 1;
  t.field(0, fld::first_known_spells + 6) = 10011;
  t.field(0, fld::first_known_spells + 7) = 10;
  t.field(0, fld::spell_points(0, 1)) = 2;
  t.field(0, fld::max_spell_points(0, 1)) = 2;
  const float magic[][2] = {{3, 3}, {0, 2}, {4, 4}};  // levels 1..3: current, maximum
  for (int l = 1; l <= 3; ++l) {
    t.field(0, fld::spell_points(1, l)) = magic[l - 1][0];
    t.field(0, fld::max_spell_points(1, l)) = magic[l - 1][1];
  }
  t.field(1, fld::first_known_spells + 6) = 11;
  t.field(1, fld::spell_points(1, 1)) = 4;
  t.field(1, fld::max_spell_points(1, 1)) = 4;
  return t;
}

// combat_holy: six priests of level 4 (too weak for the kobolds to flee
// from), knowledge 3 (a group is rarely identified by a round's roll), each
// knowing the holy spells 1 to 6, 9, 12, 20, 22, 26 and 30 with 20 points at
// every level (so the multiplier's small grid is offered); ANNA is hurt.
inline GameTables holy_case_state() {
  const char* names[] = {"ANNA", "BEN", "CLARA", "DIRK", "EMMA", "FINN"};
  std::vector<RosterEntry> roster;
  for (const char* n : names) roster.push_back({n, 1, 1, 1});
  GameTables t = town_roster_state(roster);
  t.party_table[pt::party_size] = 6;
  for (int p = 1; p <= 6; ++p) t.party_table[pt::party_members(p)] = static_cast<float>(p);
  t.game_state[gs::message_wait] = 0;
  t.game_state[gs::pictures_off] = 1;
  const float known[] = {11111, 1001, 10, 10000, 10, 10001};  // spells 1..30, five a field
  for (int s = 0; s < 6; ++s) {
    t.character_wide(s, wide::char_level) = 4;
    t.character_wide(s, wide::char_hp) = s == 0 ? 150 : 200;
    t.character_wide(s, wide::char_max_hp) = 200;
    t.field(s, fld::attribute(2)) = 3;
    for (int k = 0; k < 6; ++k) t.field(s, fld::first_known_spells + k) = known[k];
    for (int l = 1; l <= 8; ++l) {
      t.field(s, fld::spell_points(0, l)) = 20;
      t.field(s, fld::max_spell_points(0, l)) = 20;
    }
  }
  return t;
}

// combat_miracle: GWEN, a mage of level 19, the lowest level at which she
// may cast MIRACLE (53, a magic spell of level 7 that costs a level), with
// two magic points at each level up to 7; HUGO, a fighter of level 1.
inline GameTables miracle_case_state() {
  GameTables t = town_roster_state({{"GWEN", 2, 1, 1}, {"HUGO", 0, 1, 1}});
  t.party_table[pt::party_size] = 2;
  for (int p = 1; p <= 2; ++p) t.party_table[pt::party_members(p)] = static_cast<float>(p);
  t.game_state[gs::message_wait] = 0;
  t.game_state[gs::pictures_off] = 1;
  const double levels[] = {19, 1};
  for (int s = 0; s < 2; ++s) {
    t.character_wide(s, wide::char_level) = levels[s];
    t.character_wide(s, wide::char_hp) = 300;
    t.character_wide(s, wide::char_max_hp) = 300;
  }
  t.field(0, fld::first_known_spells + 10) = 100;  // spell 53
  for (int l = 1; l <= 7; ++l) {
    t.field(0, fld::spell_points(1, l)) = 2;
    t.field(0, fld::max_spell_points(1, l)) = 2;
  }
  return t;
}

// combat_teleport and combat_banish: the party of combat_magic with EVE of
// level 40, who knows the magic spells 51 (the teleport) and 53 (the miracle
// menu) too, with 3 magic points of level 7.
inline GameTables travel_case_state() {
  GameTables t = magic_case_state();
  t.character_wide(0, wide::char_level) = 40;
  t.field(0, fld::first_known_spells + 10) = 101;
  t.field(0, fld::spell_points(1, 7)) = 3;
  t.field(0, fld::max_spell_points(1, 7)) = 3;
  return t;
}
inline std::vector<CombatCaseSave> travel_case_saves() { return {{"combat_teleport", 0}, {"combat_banish", 0}}; }

// The chest cases (tests/e2e/chest_*): the party of combat_rounds with the
// chest's powers. BORIS knows the holy spell 7 as well (two points at holy
// level 2), CAIN the magic spell 42 (one point at magic level 4), and DORA,
// the thief, carries the identified scrolls 258 and 478 in place of hers.
// BORIS's knowledge of 30 names every group at once, so the won fight marks
// the catalogue.
// The pictures are on (the cases hold monster pictures, so the entrance
// keeps them on).
inline GameTables chest_case_state() {
  GameTables t = combat_case_state(0);
  t.field(1, fld::first_known_spells + 1) = 10;
  t.field(1, fld::spell_points(0, 2)) = 2;
  t.field(1, fld::max_spell_points(0, 2)) = 2;
  t.field(1, fld::attribute(2)) = 30;
  t.field(2, fld::first_known_spells + 8) = 10;
  t.field(2, fld::spell_points(1, 4)) = 1;
  t.field(2, fld::max_spell_points(1, 4)) = 1;
  t.field(3, fld::item_slot(1)) = 258;
  t.field(3, fld::item_slot(2)) = 478;
  t.game_state[gs::pictures_off] = 0;
  return t;
}

// The fights that leave no chest (tests/e2e/chest_flight, chest_defeat):
// EDDA alone, a fighter of level 1 with 2 HP, whose agility and luck of 36
// carry every flight she tries; message_wait 0, pictures off.
inline GameTables lone_case_state() {
  GameTables t = town_roster_state({{"EDDA", 0, 1, 1}});
  t.party_table[pt::party_size] = 1;
  t.party_table[pt::party_members(1)] = 1;
  t.game_state[gs::message_wait] = 0;
  t.game_state[gs::pictures_off] = 1;
  t.character_wide(0, wide::char_hp) = 2;
  t.character_wide(0, wide::char_max_hp) = 2;
  t.field(0, fld::attribute(4)) = 36;
  t.field(0, fld::attribute(6)) = 36;
  return t;
}

// tests/e2e/chest_mad: the combat_rounds party saved in the labyrinth on
// floor 10008 at (15,7), facing east, beside the cell (16,7) of the strange
// smell.
inline GameTables mad_case_state() {
  GameTables t = combat_case_state(0);
  t.party_table[pt::current_floor] = 10008;
  t.party_table[pt::previous_floor] = 10008;
  t.party_table[pt::party_position] = pack_position({1, 15, 7});
  t.party_table[pt::previous_position] = pack_position({1, 15, 7});
  for (int s = 0; s < 4; ++s) {
    t.field(s, fld::character_left_floor) = 10008;
    t.field(s, fld::character_left_position) = pack_position({1, 15, 7});
  }
  return t;
}

}  // namespace kal::testing
