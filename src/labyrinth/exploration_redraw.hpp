#pragma once
// The exploration screen rebuilt from the game state: the view frame, the
// wire-frame view (or, when the party cannot see, a dark tunnel of nested
// gray boxes) and, as screen_mode asks, the party panel and its HP bars.
#include "game/game.hpp"

namespace kal {

// redraw_exploration: clears the screen and draws it anew; returns to the
// caller without waiting. On a darkness cell (cell_code 6) or while blinded
// (blind_steps not 0) it draws the dark view, which ends the light effect and
// classifies view slot 0. screen_mode 0 adds the party panel (HYOJI from row
// 18), 1 also the HP bars beside it (none in the dark view), 2 shows the view
// alone.
void redraw_exploration(Game& g);

// The HP bar of party position i (1..6) in the strip x 1..21 beside its panel
// row: a blue "Ｘ" for the dead, soul or lost, a cyan strip for a member in
// good health at full HP, else a bar to x INT(HP * 20 / max) + 2 (2 when the
// maximum is 0) in yellow (normal), magenta (poisoned, able) or red.
void draw_exploration_hp_bar(Game& g, int i);

}  // namespace kal
