#pragma once
// The two-row party list at the top of the screen (camp, character menu,
// settings): per member a first row with name, alignment, class, level, armour
// class, HP with its trend mark, maximum HP and (in the labyrinth) the status,
// and a second row with the current spell points of both schools.
#include "game/game.hpp"

namespace kal {

// HYOJI5: rebuilds the combat values (CCHEC3), then draws member p on text
// rows 2(p - 1) and 2(p - 1) + 1. Leaves the text colour at 6.
void HYOJI5(Game& g);

// Shapes shared by the party lists and the party sheet page.

// The current HP right-aligned in ten columns from `col`, then " /" with the
// HP trend mark ("-" below 0, "+" above 0) over its blank at col + 10, then the
// maximum HP as a plain number at col + 12.
void print_hp_trend_max(Game& g, int row, int col, double hp, float trend, double max_hp);

// The current spell points of roster slot s, "###" each: holy level j at
// first_col + 4j, magic level j at first_col + 34 + 4j. A school whose level-1
// maximum is 0 is left out whole.
void print_current_spell_points(Game& g, int s, int row, int first_col);

}  // namespace kal
