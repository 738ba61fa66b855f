#pragma once
// The save files of the character menu's end-to-end cases
// (tests/e2e/charmenu_*): a party in town. ALMA, a class-7 caster
// carrying five items (a STAFF, an identified cursed LEATHER, an unidentified
// cursed ROBE, a worn RING and a SCROLL); BORIS, dead, with gold, two
// unequipped items and a broken one; CAROL, class 1, with a DAGGER, a MACE and
// an unidentified cursed LEATHER. Messages wait for a key. The party of two
// (ALMA and CAROL) discards without the question.
// kalderon-fixtures writes them (tests/fixtures).
#include <string>
#include <utility>
#include <vector>

#include "../town/town_case_saves.hpp"

namespace kal::testing {

// The roster with the party of the given roster slots (in marching order).
inline GameTables character_menu_state(const std::vector<int>& party, float discard_confirm_off = 0) {
  GameTables t = town_roster_state({{"ALMA", 7, 1, 1}, {"BORIS", 2, 2, 20000}, {"CAROL", 1, 1, 1}});
  const auto items = [&](int s, std::vector<float> fields, std::vector<float> numbers) {
    for (std::size_t i = 0; i < fields.size(); ++i) t.field(s, fld::item_flags(int(i) + 1)) = fields[i];
    for (std::size_t i = 0; i < numbers.size(); ++i) t.field(s, fld::item_slot(int(i) + 1)) = numbers[i];
  };
  items(0, {112, 10109, 7, 1111, 114}, {21, 50, 7249, 1699, 18});
  items(1, {110, 111, 112}, {1, 2, 0});
  items(2, {112, 113, 14, 13}, {2, 3, 50});
  t.field(0, fld::max_spell_points(0, 1)) = 3;
  t.field(0, fld::spell_points(0, 1)) = 3;
  t.field(0, fld::max_spell_points(1, 1)) = 2;
  t.field(0, fld::spell_points(1, 1)) = 2;
  t.character_wide(0, wide::char_gold) = 1000;
  t.character_wide(1, wide::char_gold) = 500;
  t.character_wide(2, wide::char_gold) = 20;
  t.game_state[gs::message_wait] = 10000;
  t.game_state[gs::discard_confirm_off] = discard_confirm_off;
  t.party_table[pt::party_size] = static_cast<float>(party.size());
  for (std::size_t p = 0; p < party.size(); ++p) t.party_table[pt::party_members(int(p) + 1)] = party[p] + 1.0f;
  return t;
}

struct CharacterMenuCase {
  const char* folder;
  std::vector<int> party;
  float discard_confirm_off;
};

inline std::vector<CharacterMenuCase> character_menu_cases() {
  return {{"charmenu_party_of_three", {0, 1, 2}, 0}, {"charmenu_party_of_two", {0, 2}, 1}};
}

// The casting cases (tests/e2e/charmenu_cast*): ALMA (class 7, level 100)
// with 12 holy points at every level, knowing holy spells 1, 4 and 24, and 3
// magic points at level 7 for spell 53; CAROL beside her with 3 of her 12 HP.
// Messages do not wait. `typed`: spells are typed by name.
inline GameTables cast_case_state(bool typed) {
  GameTables t = character_menu_state({0, 2});
  for (int level = 1; level <= 8; ++level) {
    t.field(0, fld::max_spell_points(0, level)) = 12;
    t.field(0, fld::spell_points(0, level)) = 12;
  }
  t.field(0, fld::max_spell_points(1, 7)) = 3;
  t.field(0, fld::spell_points(1, 7)) = 3;
  for (int s : {1, 4, 24, 53}) learn_spell(t, 0, s);
  t.character_wide(0, wide::char_level) = 100;
  t.character_wide(2, wide::char_hp) = 3;
  t.game_state[gs::message_wait] = 0;
  t.option_digits() = typed ? 1.0f : 0.0f;
  return t;
}

inline std::vector<std::pair<const char*, bool>> cast_cases() {
  return {{"charmenu_cast", false}, {"charmenu_cast_typed", true}};
}

// The save of the e2e case records_ranking: ALMA and CAROL saved in the camp
// on floor 3 at (4,5) facing east, ready to be resumed; ALMA's values go
// beyond 32 bits, BORIS (dead) adds his kills and gold, two elements of the
// catalogue flags are set and the seventh expedition is under way.
inline GameTables record_case_state() {
  GameTables t = character_menu_state({0, 2});
  const std::pair<int, double> alma[] = {{wide::char_level, 45},        {wide::char_experience, 123456789012.0},
                                         {wide::char_max_hp, 123456},   {wide::char_hp, 123456},
                                         {wide::char_kills, 3456789},   {wide::char_gold, 9876543210.0}};
  for (const auto& [cell, value] : alma) t.character_wide(0, cell) = value;
  t.character_wide(1, wide::char_kills) = 11;
  t.monster_kill_flags[0] = 32767;
  t.monster_kill_flags[5] = 6;
  t.adventure_totals[adv::adventure_count] = 7;
  for (int cell : {pt::deepest_floor, pt::current_floor, pt::previous_floor}) t.party_table[cell] = 3;
  for (int cell : {pt::party_position, pt::previous_position}) t.party_table[cell] = 10405;
  for (int s : {0, 2}) {
    t.field(s, fld::character_left_floor) = 3;
    t.field(s, fld::character_left_position) = 10405;
  }
  return t;
}

}  // namespace kal::testing
