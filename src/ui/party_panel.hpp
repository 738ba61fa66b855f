#pragma once
// The party panel at the bottom of the screen (text rows 18..23): an HP bar at
// the left edge of each row, then name, alignment, class, armour class, HP,
// HP trend, maximum HP and status.
#include "game/game.hpp"

namespace kal {

// The bar box of position k (1..6) spans pixel rows 18k + 305 .. 18k + 322.
constexpr int panel_row(int k) { return 17 + k; }
constexpr int bar_top(int k) { return 18 * k + 305; }
constexpr int bar_bottom(int k) { return 18 * k + 322; }

// The x where the HP bar ends: INT(hp * 20 / max) + 2, 2 at 0 HP and 22 at
// full HP. Kept within the bar's cleared area (1..23) when HP lies outside
// 0..max; a maximum of 0 gives the bar of 0 HP.
int hp_bar_end(double hp, double max);

// Draws the panel rows of positions 1..party_size. screen_mode 2 draws
// nothing; 5 (a one-time request) becomes 2 and draws.
void draw_party_panel(Game& g);

// CCHEC2: removes the lost, sorts the party (party_order.hpp), then draws the
// panel as draw_party_panel does.
void CCHEC2(Game& g);

}  // namespace kal
