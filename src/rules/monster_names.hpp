#pragma once
// MNAME: the two names of a monster number N for one enemy group slot. Input
// cells game_state[name_monster_number] (N, 0..29999) and
// game_state[name_group] (the slot, 0..3); both keep their values. Output:
// enemy_group_names(slot, 0), the true name, and (slot, 1), the unidentified
// name (the bare kind word). Nothing else changes.
//
// The true name joins the title words of N's digits around the kind word
// (state/monster_words.hpp): d, c, a, kind, b. WITCH (kind 15) is a lady: her
// rank b = 4 reads " QUEEN" and b = 2 " PRINCESS". In every labyrinth after
// the first the name ends in a blank and the labyrinth's own number
// (labyrinth_number + 1).
#include <string>

#include "state/game_tables.hpp"

namespace kal {

void MNAME(GameTables& tables);

// The true name of monster n as MNAME makes it, leaving the tables alone.
std::string monster_true_name(const GameTables& tables, int n);

}  // namespace kal
