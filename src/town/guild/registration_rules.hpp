#pragma once
// What registering a new character gives it: its class, starting hit points
// and gold, and for a class that casts from level 1 its first spells.
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {

// register_character for class c (0..7) of roster slot `slot`: the class
// enters the identity code; maximum and current HP the tens digit of the HP
// code plus INT(RND x (hundreds digit + 1)); gold INT(RND x 40) + INT(RND x
// 40) + 101; the wide values of HP, maximum HP and gold follow;
// current_character := slot; then learn_first_spells. Draws: one for HP, two
// for gold, then those of the spells.
void register_character(GameTables& t, Rng& rng, int slot, int c);

// learn_first_spells: the holy school for classes 1, 4 and 7 and the magic
// school for classes 2, 5 and 7, each only when its start level is at most
// 1, holy first. Each candidate spell of level 1 (learnable, ascending) takes
// one draw and is learnt when RND x 100 <= its learn chance + (attribute -
// 10) x 2 (信仰 for holy, 知識 for magic); the school's current and maximum
// level-1 points become MIN(candidates, 2).
void learn_first_spells(GameTables& t, Rng& rng, int slot, int c);

}  // namespace kal
