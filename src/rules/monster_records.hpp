#pragma once
// The monster record generator: a monster number n (0..29999) becomes the 37
// fields of an enemy group's record (experience, level, armour class,
// hit-point dice, the kind table's row, agility, the eight attacks) and the
// group's two names. n is the mixed-radix number kind + 50 a + 500 b +
// 2500 c + 10000 d (rules/monster_names.hpp); a higher n is a stronger
// monster of the same kind. The labyrinth number LN raises the hit dice, their
// base and the agility bonus; the experience ignores it.
//
// The formulas stand here once, for the fight and for the monster catalogue
// (rules/catalogue_values.hpp), which shows the hit-point base at its lowest
// and highest roll and the agility bonus without the record's cap.
//
// set_monster_spell_slots, the spell casts a monster is created with, is here
// too: the fight set-up, the copies of party members and a monster that joins
// a group in the rounds all fill the casts with it.
#include <cstdint>

#include "rules/monster_kinds.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {

// The kind, n MOD 50.
int monster_kind(int n);

// Experience per monster: (kind * 60 + 10) * (1 + INT(n / 50)), at least 30
// (at most 1,770,000).
std::int32_t monster_experience(int n);

// Field 2, monster_level: L * (INT(n / 50) + 1) + 1 with L = 1 + INT(kind / 4)
// (kind - 29 for kinds 44..49) + INT(n / 1000).
int monster_level(int n);

// Field 4, monster_ac: 10 - (INT(kind / 3) + 1) * INT(n / 25); 10 - n for kind 49.
int monster_ac(int n);

// Fields 5, 6, 7, monster_hp_dice: die sides, number of dice and the fixed
// base. `roll` is the random part of the base, INT(RND * 5), 0..4. Kind 49
// triples the dice and doubles the base. ln = labyrinth_number.
struct MonsterHpDice {
  float sides;
  float count;
  float base;
};
MonsterHpDice monster_hp_dice(int n, double ln, int roll);

// The agility die of a monster_type: 5, 6, 7 or 8.
int agility_die(int monster_type);
// The number of agility dice: INT(n / 12000) + 1.
int monster_agility_dice(int n);
// The agility bonus with no cap: INT(n / 500) + INT(die / 7) + INT(ln / 64) + 8
// below n 5000, INT((n - 5000) / 5000) + INT(die / 7) + INT(ln / 64) + 16 from
// there (so it drops when n reaches 5000).
double monster_agility_bonus(int n, double ln, int die);
// Field 9, agility_code: dice * 1000 + die * 100 + bonus, the bonus lowered to
// 99 when above.
float monster_agility_code(int n, double ln, int monster_type);

// The record of monster n in labyrinth ln, with its nine draws in order: the
// hit-point base, then one damage bonus per attack 1..8. Every attack is
// scaled whatever the number of attacks.
MonsterRecord monster_record(int n, double ln, Rng& rng);

// generate_monster_record: group slot g (0..3) gets monster n:
// enemy_group_source(g) = n, the record of n in enemy_group_record(g) (read
// with labyrinth_number), and its names through MNAME, leaving
// name_monster_number = n and name_group = g. Nine draws.
void generate_monster_record(GameTables& tables, Rng& rng, int g, int n);

// set_monster_spell_slots: monster m (0..8) of group g (0..3), whose highest
// spell level in a school is d, gets d - k + 2 casts at each level k from 1
// to d: field f (4 holy, 6 magic) holds levels 1..4, field f + 1 levels 5..8
// (written only when d is 5 or more). A d outside 1..8 writes nothing.
void set_monster_spell_slots(GameTables& tables, int g, int m, int d, int f);

}  // namespace kal
