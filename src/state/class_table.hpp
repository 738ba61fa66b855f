#pragma once
// The rules of the eight classes (class_table, 8 classes by 18 fields) and
// the growth factor of each class's experience table (class_exp_factor).
//
// Fields: 0 ability digits (ten-thousands combat skill, thousands holy spells,
// hundreds magic spells, tens thief skill, units always 1); 1..8 minimum of
// attribute f - 1; 9..11 alignment 1..3 forbidden; 12 experience for level 2;
// 13/14 holy start level and level step; 15/16 the same for magic; 17 HP code
// (hundreds: extra random HP at creation, tens: starting HP, units: HP die).
#include <functional>

namespace kal {

struct GameTables;

namespace cls {
inline constexpr int ability_digits = 0;
constexpr int attribute_minimum(int k) { return 1 + k; }      // attribute k (0..7)
constexpr int alignment_forbidden(int a) { return 8 + a; }    // alignment a (1..3)
inline constexpr int experience_for_level_2 = 12;
inline constexpr int holy_start_level = 13;
inline constexpr int holy_level_step = 14;
inline constexpr int magic_start_level = 15;
inline constexpr int magic_level_step = 16;
inline constexpr int hp_code = 17;

// Weights of the ability digits in field 0.
inline constexpr int combat_skill = 10000;
inline constexpr int holy_spells = 1000;
inline constexpr int magic_spells = 100;
inline constexpr int thief_skill = 10;
}  // namespace cls

// Fills both tables. `between` runs once in the middle, after the ability
// digits are set and the other fields cleared and the growth factors set, and
// before the other fields are filled: the start-up draws its title banner
// there.
void fill_class_table(GameTables& tables, const std::function<void()>& between = {});

}  // namespace kal
