/*
 * Scans the numeric tables of GameTables in the order listed and reports the first non-finite cell
 * as "table[index]", or an empty string when none is found. Each table's cells go through one
 * shared lambda that writes a single result string.
 */
#include "state/finite_cells.hpp"

namespace kal {

std::string first_non_finite_cell(const GameTables& t) {
  std::string found;
  const auto check = [&found](const char* name, const auto& cells) {
    // Once found holds a label, every later table is skipped, so a bad cell in an earlier-listed
    // table is the one reported.
    if (found.empty()) found = first_non_finite_in(name, cells);
  };
// #member stringizes the member name, so the report names the table exactly as written here; a
// table left off this list is never checked.
#define KAL_FINITE_CHECK(member) check(#member, t.member.raw())
  KAL_FINITE_CHECK(character_fields);
  KAL_FINITE_CHECK(character_wide);
  KAL_FINITE_CHECK(party_table);
  KAL_FINITE_CHECK(game_state);
  KAL_FINITE_CHECK(adventure_totals);
  KAL_FINITE_CHECK(zone_state);
  KAL_FINITE_CHECK(monster_kill_flags);
  KAL_FINITE_CHECK(item_stock_digits);
  KAL_FINITE_CHECK(fixed_random_table);
  KAL_FINITE_CHECK(class_table);
  KAL_FINITE_CHECK(class_exp_factor);
  KAL_FINITE_CHECK(spell_table);
  KAL_FINITE_CHECK(race_base_attributes);
  KAL_FINITE_CHECK(member_record);
  KAL_FINITE_CHECK(saved_party_order);
  KAL_FINITE_CHECK(enemy_group_count);
  KAL_FINITE_CHECK(enemy_group_unidentified);
  KAL_FINITE_CHECK(enemy_monster_agility);
  KAL_FINITE_CHECK(enemy_group_mp);
  KAL_FINITE_CHECK(initiative_table);
  KAL_FINITE_CHECK(item_props);
  KAL_FINITE_CHECK(floor_map);
  KAL_FINITE_CHECK(floor_room_map);
  KAL_FINITE_CHECK(other_floor_map);
  KAL_FINITE_CHECK(view_cells);
  KAL_FINITE_CHECK(explored_archive);
  KAL_FINITE_CHECK(explored_floor);
  KAL_FINITE_CHECK(explored_loaded);
  KAL_FINITE_CHECK(enemy_group_source);
  KAL_FINITE_CHECK(enemy_group_record);
  KAL_FINITE_CHECK(enemy_monster_state);
#undef KAL_FINITE_CHECK
  return found;
}

}  // namespace kal
