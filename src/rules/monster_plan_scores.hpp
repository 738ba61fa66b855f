#pragma once
// What a monster weighs when it plans its action in a round: the estimate of
// its melee and, for each of the sixty spells, whether it may consider the
// spell and what the spell is worth to it. Pure functions of the tables and
// the generator (a mirror copy's holy effect type 10 is worth a random
// amount); the fight's planning and kalderon-inspect share them.
//
// g is the enemy group slot (0..3), m the monster (0..8), s the spell (1..60).
// Every score and the melee estimate are 32-bit whole numbers: each stored
// step rounds to the nearest, a half to the even neighbour.
#include <cstdint>

#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {

// The melee estimate M of group g from its first attack (dice count, sides
// and bonus each read MOD 1000), its number of attacks and its stoning,
// death-blow and drain powers.
std::int32_t melee_estimate(const GameTables& t, int g);

// 1 for a spell of target scope 1 (one target), else 3.
int spell_weight(const GameTables& t, int s);
// A damage spell: holy of effect type 6, magic of effect types 0..3.
bool is_damage_spell(const GameTables& t, int s);
// The strength the plan choice compares damage spells by: P4 x P5 x weight.
double spell_power(const GameTables& t, int s);

struct SpellScore {
  bool admitted = false;  // the monster may consider the spell at all
  std::int32_t score = 0;
};
// Whether monster m of group g may consider spell s (the cast-by-monsters
// digit, the mirror copy's points of its level, the effect types and levels
// its schools reach, its casts left outside the mirror fight) and the
// spell's score. `casters` is the party's caster count of this round. Draws
// only for a holy spell of effect type 10 in the mirror fight (two).
SpellScore monster_spell_score(const GameTables& t, Rng& rng, int g, int m, int s, int casters);

}  // namespace kal
