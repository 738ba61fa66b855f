#pragma once
// Experience needed for the next level.
#include "state/game_tables.hpp"

namespace kal {

// LVCALC: the experience the character in current_character needs to reach
// the level above char_level, into adventure_totals cell 0. The threshold
// grows by the class's factor per level up to level 14 and by the last step
// of that growth beyond it. Reads the class, level, class_table and
// class_exp_factor; changes nothing else.
void LVCALC(GameTables& t);

// The same threshold for class c (0..7) at current level `level`.
double next_level_experience(const GameTables& t, int c, double level);

}  // namespace kal
