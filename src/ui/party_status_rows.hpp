#pragma once
// The party as text rows, one per member in marching order, from the text row
// in member_choice: name, alignment, class, armour class, HP with the trend
// mark, maximum HP and, in the labyrinth, the status words.
#include "game/game.hpp"

namespace kal {

// HYOJI: rebuilds member_record (CCHEC3), then repaints columns 3..78 of the
// rows member_choice .. member_choice + party_size - 1 in text colour 6.
// Columns 0..2 and 79 keep what the caller printed there.
void HYOJI(Game& g);

// The HP trend mark of position p at column 54 of `row` ("-" falling, "+"
// rising, nothing when steady) and its maximum HP at column 56.
void print_trend_and_max_hp(Game& g, int p, int row);

// HYOJI3: the member numbers 1..party_size in column 0 of the same rows, in
// text colour 7; leaves text colour 6.
void HYOJI3(Game& g);

}  // namespace kal
