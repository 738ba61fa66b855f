#pragma once
// The party sheet page of the pub: the whole screen, one framed box per member
// with position, name, class, alignment, level, armour class, HP with trend
// mark, experience, gold, the eight attributes and the current spell points.
#include "game/game.hpp"

namespace kal {

// The box of position p spans pixel rows 72(p - 1) .. 72(p - 1) + 51 (the
// pub's click bands follow this 72-pixel pitch); text row 23 stays free.
constexpr int sheet_box_top(int p) { return 72 * (p - 1); }
constexpr int sheet_box_bottom(int p) { return 72 * (p - 1) + 51; }

// HYOJI6: clears the screen, rebuilds the combat values (CCHEC3) and draws
// the page. Leaves the text colour at 6.
void HYOJI6(Game& g);

}  // namespace kal
