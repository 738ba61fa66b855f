#pragma once
// monster_kind_table: the fifty kinds of monster, one row each. The kind of
// monster number n is n MOD 50 (its word is monster_words(kind)). A row gives
// what sets the kind apart: type and spell resistance, how many appear
// together, attacks, spells and breath, level drain, regeneration, the
// ability flags of fields 13..23 and the ability_factor by which its attacks
// grow with n. Some cells depend on n (the spell levels of WITCH, PRIEST,
// BISHOP and WIZARD switch over strictly above a constant; the attacks of
// WARRIOR, BERSERKER, ASSASSIN and CYCLOPS and every drain and regeneration
// grow with n).
//
// The fight's record generator (rules/monster_records.hpp) and the monster
// catalogue both read this one definition.
#include <cstdint>
#include <string>

#include "state/game_tables.hpp"

namespace kal {

inline constexpr int monster_kind_count = 50;

// The 37 fields of one enemy group's record (field names in namespace egr).
using MonsterRecord = CheckedArray<float, egr::field_count>;

// One row applied to a monster number.
struct MonsterKindRow {
  int monster_type_code = 0;  // enemy_group_record field 3: type * 1000 + resistance
  int appearing_code = 0;     // field 8
  int attack_digits = 0;      // field 12
  int monster_drain = 0;      // field 10
  int monster_regeneration = 0;  // field 11
  // Bit (f - 13) set: the row sets the ability flag of field f (13..23).
  std::uint16_t ability_flags = 0;
  int ability_factor = 0;  // 1..9

  bool has_flag(int field) const {
    return field >= egr::poison && field <= egr::cold_resistance && (ability_flags >> (field - egr::poison) & 1u) != 0;
  }
  int flag_count() const;
};

// The row of kind n MOD 50 for monster number n (0..29999; a number outside
// that range raises error 9, as the record and the names would).
MonsterKindRow monster_kind_row(int n);

// monster_type (0..14) and spell resistance (a chance in percent) of a
// monster_type_code.
constexpr int monster_type_of(int monster_type_code) { return monster_type_code / 1000; }
constexpr int spell_resistance_of(int monster_type_code) { return monster_type_code % 1000; }

// The name of a monster_type (0..14) as the catalogue shows it, Shift-JIS:
// "戦士" (warriors) .. "精霊" (spirits); another type is error 9.
const std::string& monster_type_name(int monster_type);

// Writes the row into record fields 3, 8, 10, 11, 12 and a set flag as 10000
// into its field (fields the row does not name are left alone); returns the
// ability_factor.
int apply_monster_kind_row(int n, MonsterRecord& record);

// The picture file of monster kind n (1..50): HEX$(n) + "KAL.BMP".
std::string monster_picture_file(int n);

}  // namespace kal
